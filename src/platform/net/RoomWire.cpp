/*
 * Turns room messages into wire bytes and back. Encoding writes the version, a kind number taken
 * from the message's position in its variant, then the fields; decoding checks those two header
 * bytes, builds the alternative the kind selects and fills it. Both directions run the same Fields
 * overload, given a FieldWriter or a FieldReader, so their field order cannot drift apart. The
 * order of alternatives in ClientMessage and ServiceMessage is therefore part of the format. Read
 * errors gather in the WireReader and are checked before a message is returned.
 */
#include "platform/net/RoomWire.h"

#include <array>
#include <utility>

#include "platform/net/WireReader.h"
#include "platform/net/WireWriter.h"

namespace qv::wire {
namespace {

// Service kinds start here, so a message sent the wrong way round is never read as another.
constexpr std::uint8_t kFirstServiceKind = 128;

// Each message's fields are listed once, in Fields(); the same list writes (FieldWriter) and reads
// (FieldReader). Writing never changes the message.
struct FieldWriter {
    WireWriter& out;
    void U8(std::uint8_t& value) { out.U8(value); }
    void U32(std::uint32_t& value) { out.U32(value); }
    void U64(std::uint64_t& value) { out.U64(value); }
    void I32(std::int32_t& value) { out.I32(value); }
    void Bool(bool& value) { out.Bool(value); }
    void Text(std::string& text, std::size_t maxBytes, const char*) { out.Text(text, maxBytes); }
    void Values(RoomValues& values) { out.Values(values); }
    template <typename Enum>
    void Choice(Enum& value, std::uint8_t) {
        out.U8(static_cast<std::uint8_t>(value));
    }
    template <typename Item, typename ItemFields>
    void List(std::vector<Item>& items, std::size_t maxCount, std::size_t, const char*, ItemFields fields) {
        out.Count(items.size(), maxCount);
        for (Item& item : items) fields(*this, item);
    }
};

// Mirrors the member signatures of FieldWriter, because Fields is a template that calls either
// one; a new sort of field needs a member in both.
struct FieldReader {
    WireReader& in;
    void U8(std::uint8_t& value) { value = in.U8(); }
    void U32(std::uint32_t& value) { value = in.U32(); }
    void U64(std::uint64_t& value) { value = in.U64(); }
    void I32(std::int32_t& value) { value = in.I32(); }
    void Bool(bool& value) { value = in.Bool(); }
    void Text(std::string& text, std::size_t maxBytes, const char* field) { text = in.Text(maxBytes, field); }
    void Values(RoomValues& values) { values = in.Values(); }
    // `last` is the highest enumerator, so the enum must run from 0 without gaps: for RoomTarget
    // `last` is 2 and a byte of 3 fails. The cast still runs after a failure, but DecodeVariant
    // then discards the whole message.
    template <typename Enum>
    void Choice(Enum& value, std::uint8_t last) {
        const std::uint8_t raw = in.U8();
        if (raw > last) in.Fail("unknown choice " + std::to_string(raw));
        value = static_cast<Enum>(raw);
    }
    template <typename Item, typename ItemFields>
    void List(std::vector<Item>& items, std::size_t maxCount, std::size_t minItemBytes, const char* field,
              ItemFields fields) {
        // `minItemBytes` is the smallest encoding of one item, which lets the count be held
        // against the bytes left before resize allocates for it.
        const std::size_t count = in.Count(maxCount, minItemBytes, field);
        items.resize(count);
        for (Item& item : items) fields(*this, item);
    }
};

template <typename Io>
void Fields(Io& io, Hello& m) {
    io.Text(m.gameVersion, kMaxNameBytes, "game version");
    io.Text(m.playerName, kMaxNameBytes, "player name");
}
// A message without fields is just its two header bytes; ExpectEnd refuses anything after them.
template <typename Io>
void Fields(Io&, JoinRandom&) {}
template <typename Io>
void Fields(Io& io, CreateRoom& m) {
    io.Text(m.name, kMaxNameBytes, "room name");
    io.U8(m.maxPlayers);
}
template <typename Io>
void Fields(Io& io, JoinRoom& m) {
    io.Text(m.name, kMaxNameBytes, "room name");
}
template <typename Io>
void Fields(Io&, ListRooms&) {}
template <typename Io>
void Fields(Io&, LeaveRoom&) {}
template <typename Io>
void Fields(Io& io, SetRoomOpen& m) {
    io.Bool(m.open);
}
template <typename Io>
void Fields(Io& io, SendCall& m) {
    io.Choice(m.target, static_cast<std::uint8_t>(RoomTarget::all));
    io.I32(m.viewId);
    io.Text(m.method, kMaxNameBytes, "method name");
    io.Values(m.arguments);
}
template <typename Io>
void Fields(Io& io, CreateObject& m) {
    io.U64(m.id);
    io.Text(m.templateName, kMaxNameBytes, "template name");
}
template <typename Io>
void Fields(Io& io, DestroyObject& m) {
    io.U64(m.id);
}
template <typename Io>
void Fields(Io& io, SendStream& m) {
    io.U64(m.id);
    io.Values(m.values);
}

template <typename Io>
void Fields(Io& io, RoomPlayer& m) {
    io.U32(m.id);
    io.Text(m.name, kMaxNameBytes, "player name");
}
template <typename Io>
void Fields(Io& io, RoomSummary& m) {
    io.Text(m.name, kMaxNameBytes, "room name");
    // The counts are ints in memory but one byte each on the wire, so they must lie in 0 to 255.
    // The locals give U8 the byte it needs; when reading, U8 replaces them and the assignments
    // below carry the result into the message.
    std::uint8_t players = static_cast<std::uint8_t>(m.playerCount);
    std::uint8_t maxPlayers = static_cast<std::uint8_t>(m.maxPlayers);
    io.U8(players);
    io.U8(maxPlayers);
    m.playerCount = players;
    m.maxPlayers = maxPlayers;
}
template <typename Io>
void Fields(Io& io, Welcome& m) {
    io.U32(m.playerId);
    io.U8(m.sendRate);
}
template <typename Io>
void Fields(Io& io, Refused& m) {
    io.Text(m.reason, kMaxReasonBytes, "reason");
}
template <typename Io>
void Fields(Io& io, Redirect& m) {
    io.Text(m.address, kMaxAddressBytes, "address");
    io.Text(m.roomName, kMaxNameBytes, "room name");
}
template <typename Io>
void Fields(Io&, RoomCreated&) {}
template <typename Io>
void Fields(Io& io, RoomJoined& m) {
    io.Text(m.room.name, kMaxNameBytes, "room name");
    std::uint8_t maxPlayers = static_cast<std::uint8_t>(m.room.maxPlayers);
    io.U8(maxPlayers);
    m.room.maxPlayers = maxPlayers;
    io.Bool(m.room.open);
    io.U32(m.room.masterId);
    // The minimum of 6 is a player with an empty name: 4 bytes of id and 2 of text length. Two
    // players thus need at least 12 bytes left. The lambda's `item` is the writer or reader, not
    // the player.
    io.List(m.room.players, kMaxRoomPlayers, 6, "players", [](auto& item, RoomPlayer& p) { Fields(item, p); });
}
template <typename Io>
void Fields(Io& io, RequestFailed& m) {
    // createRoom is the last enumerator; one added after it must replace it here, or the reader
    // refuses the new value.
    io.Choice(m.request, static_cast<std::uint8_t>(FailedRequest::createRoom));
    io.Text(m.reason, kMaxReasonBytes, "reason");
}
template <typename Io>
void Fields(Io& io, RoomList& m) {
    // The minimum of 4 is an empty name's 2 length bytes plus the two count bytes.
    io.List(m.rooms, kMaxListedRooms, 4, "rooms", [](auto& item, RoomSummary& r) { Fields(item, r); });
}
template <typename Io>
void Fields(Io& io, PlayerEntered& m) {
    Fields(io, m.player);
}
template <typename Io>
void Fields(Io& io, PlayerLeft& m) {
    io.U32(m.playerId);
    io.U32(m.masterId);
}
template <typename Io>
void Fields(Io&, LeftRoom&) {}
template <typename Io>
void Fields(Io& io, RoomOpenChanged& m) {
    io.Bool(m.open);
}
template <typename Io>
void Fields(Io& io, CallArrived& m) {
    io.U32(m.call.senderId);
    io.I32(m.call.viewId);
    io.Text(m.call.method, kMaxNameBytes, "method name");
    io.Values(m.call.arguments);
}
template <typename Io>
void Fields(Io& io, ObjectCreated& m) {
    io.U64(m.object.id);
    io.U32(m.object.ownerId);
    io.Text(m.object.templateName, kMaxNameBytes, "template name");
}
template <typename Io>
void Fields(Io& io, ObjectDestroyed& m) {
    io.U64(m.id);
}
template <typename Io>
void Fields(Io& io, StreamArrived& m) {
    io.U64(m.id);
    io.Values(m.values);
}

template <typename Variant>
std::vector<std::uint8_t> EncodeVariant(const Variant& message, std::uint8_t firstKind) {
    WireWriter out;
    out.U8(kWireVersion);
    // JoinRoom, at index 3 of ClientMessage, is sent as kind 3; Redirect, at index 2 of
    // ServiceMessage, as 128 + 2 = 130. Inserting an alternative before others renumbers them, so
    // new ones belong at the end unless the version changes.
    out.U8(static_cast<std::uint8_t>(firstKind + message.index()));
    FieldWriter writer{out};
    // FieldWriter only reads the fields it is handed.
    std::visit(
        [&](const auto& fields) {
            using Message = std::remove_cvref_t<decltype(fields)>;
            // Fields takes its message by non-const reference because the same overload also fills
            // it when reading, hence the cast here.
            Fields(writer, const_cast<Message&>(fields));
        },
        message);
    return out.Finish();
}

template <typename Variant, std::size_t... Kinds>
Variant ReadKind(std::size_t kind, FieldReader& reader, std::index_sequence<Kinds...>) {
    // emplace needs its index at compile time, so the fold below tests every index against the
    // runtime `kind` and only the match is built and read. The caller must have checked the range:
    // with no match the variant would stay at its default first alternative.
    Variant message;
    ((kind == Kinds ? (message.template emplace<Kinds>(), Fields(reader, std::get<Kinds>(message)), 0) : 0), ...);
    return message;
}

template <typename Variant>
Decoded<Variant> DecodeVariant(std::span<const std::uint8_t> bytes, std::uint8_t firstKind) {
    if (bytes.size() > kMaxMessageBytes) return {std::nullopt, "message longer than the wire format allows"};
    WireReader in(bytes);
    const std::uint8_t version = in.U8();
    const std::uint8_t kind = in.U8();
    // One check covers both header reads, since the reader remembers a failure.
    if (in.Failed()) return {std::nullopt, "message shorter than its header"};
    if (version != kWireVersion)
        return {std::nullopt, "wire version " + std::to_string(version) + ", not " + std::to_string(kWireVersion)};
    // For a kind below firstKind the difference is negative and wraps to a huge index, which the
    // next test refuses. Service kinds run from 128 to 142; 130 given to the client decoder is
    // index 130 of 11 and is refused too.
    const std::size_t index = kind - firstKind;
    if (kind < firstKind || index >= std::variant_size_v<Variant>) {
        return {std::nullopt, "unknown message kind " + std::to_string(kind)};
    }
    FieldReader reader{in};
    Variant message = ReadKind<Variant>(index, reader, std::make_index_sequence<std::variant_size_v<Variant>>());
    in.ExpectEnd();
    // Covers the fields, the choices and leftover bytes together, so a partly filled message never
    // gets out.
    if (in.Failed()) return {std::nullopt, in.Error()};
    return {std::move(message), {}};
}

// Indexed by variant position, so the names must follow the order of the alternatives. A missing
// name still compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, std::variant_size_v<ClientMessage>> kClientKinds = {
    "Hello",       "JoinRandom", "CreateRoom",   "JoinRoom",      "ListRooms", "LeaveRoom",
    "SetRoomOpen", "SendCall",   "CreateObject", "DestroyObject", "SendStream"};
constexpr std::array<std::string_view, std::variant_size_v<ServiceMessage>> kServiceKinds = {
    "Welcome",         "Refused",     "Redirect",      "RoomCreated",     "RoomJoined",
    "RequestFailed",   "RoomList",    "PlayerEntered", "PlayerLeft",      "LeftRoom",
    "RoomOpenChanged", "CallArrived", "ObjectCreated", "ObjectDestroyed", "StreamArrived"};

}  // namespace

std::vector<std::uint8_t> Encode(const ClientMessage& message) { return EncodeVariant(message, 0); }
std::vector<std::uint8_t> Encode(const ServiceMessage& message) { return EncodeVariant(message, kFirstServiceKind); }

Decoded<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
    return DecodeVariant<ClientMessage>(bytes, 0);
}
Decoded<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes) {
    return DecodeVariant<ServiceMessage>(bytes, kFirstServiceKind);
}

std::string_view KindName(const ClientMessage& message) { return kClientKinds[message.index()]; }
std::string_view KindName(const ServiceMessage& message) { return kServiceKinds[message.index()]; }

}  // namespace qv::wire
