#include "platform/net/RoomWire.h"

#include <gtest/gtest.h>

namespace qv::wire {
namespace {

// Every kind survives the round trip and comes back as it went.
TEST(RoomWireTest, EveryMessageComesBackAsItWent) {
    const RoomValues values{std::int32_t{-1}, 0.25f, std::string("n;m"), std::vector<std::uint8_t>{1, 2, 3}};
    const std::vector<ClientMessage> clientMessages{Hello{"v1.0", "Zoë"},
                                                    JoinRandom{},
                                                    CreateRoom{"room", 2},
                                                    JoinRoom{"room"},
                                                    ListRooms{},
                                                    LeaveRoom{},
                                                    SetRoomOpen{true},
                                                    SendCall{RoomTarget::master, 1, "AskJoinRoom", values},
                                                    SendCall{RoomTarget::master, 1, "AskJoinRoom", {std::string()}},
                                                    CreateObject{(RoomObjectId{7} << 32) | 1, "PreSyncClient"},
                                                    DestroyObject{42},
                                                    SendStream{42, values}};
    for (const ClientMessage& message : clientMessages) {
        const Decoded<ClientMessage> decoded = DecodeClientMessage(Encode(message));
        ASSERT_TRUE(decoded.message) << KindName(message) << ": " << decoded.error;
        EXPECT_EQ(decoded.message->index(), message.index());
        EXPECT_EQ(Encode(*decoded.message), Encode(message)) << KindName(message);
    }
    const RoomInfo room{"room", 2, false, 7, {{7, "A"}, {9, "B"}}};
    const std::vector<ServiceMessage> serviceMessages{Welcome{7, 20},
                                                      Refused{"why"},
                                                      Redirect{"10.0.0.2:7355", "room"},
                                                      RoomCreated{},
                                                      RoomJoined{room},
                                                      RequestFailed{FailedRequest::createRoom, "taken"},
                                                      RoomList{{{"a", 1, 2}, {"b", 2, 2}}},
                                                      PlayerEntered{{9, "B"}},
                                                      PlayerLeft{7, 9},
                                                      LeftRoom{},
                                                      RoomOpenChanged{false},
                                                      CallArrived{{9, 1, "SendImage", values}},
                                                      ObjectCreated{{42, 7, "PreSyncServer"}},
                                                      ObjectDestroyed{42},
                                                      StreamArrived{42, values}};
    for (const ServiceMessage& message : serviceMessages) {
        const Decoded<ServiceMessage> decoded = DecodeServiceMessage(Encode(message));
        ASSERT_TRUE(decoded.message) << KindName(message) << ": " << decoded.error;
        EXPECT_EQ(Encode(*decoded.message), Encode(message)) << KindName(message);
    }
    const auto joined = std::get<RoomJoined>(*DecodeServiceMessage(Encode(RoomJoined{room})).message);
    EXPECT_EQ(joined.room.players, room.players);
    EXPECT_EQ(joined.room.masterId, 7u);
    EXPECT_FALSE(joined.room.open);
    const auto call = std::get<SendCall>(*DecodeClientMessage(Encode(clientMessages[7])).message);
    const auto empty = std::get<SendCall>(*DecodeClientMessage(Encode(clientMessages[8])).message);
    EXPECT_EQ(empty.arguments, RoomValues{std::string()}) << "an empty text is the shortest value";
    EXPECT_EQ(call.arguments, values);
    EXPECT_EQ(call.target, RoomTarget::master);
}

TEST(RoomWireTest, AFieldOverItsBoundIsNeverEncoded) {
    const std::vector<ClientMessage> tooBig{
        Hello{std::string(kMaxNameBytes + 1, 'v'), ""},
        JoinRoom{std::string(kMaxNameBytes + 1, 'r')},
        SendCall{RoomTarget::all, 1, "M", RoomValues(kMaxValues + 1, std::int32_t{0})},
        SendStream{1, {std::vector<std::uint8_t>(kMaxBytesValueBytes + 1)}},
        SendStream{1, {std::string(kMaxTextValueBytes + 1, 't')}},
    };
    for (const ClientMessage& message : tooBig) EXPECT_TRUE(Encode(message).empty()) << KindName(message);
    EXPECT_FALSE(Encode(SendStream{1, {std::vector<std::uint8_t>(kMaxBytesValueBytes)}}).empty());
}

// Every prefix of a message is refused, and so is every message with its lengths and counts raised.
TEST(RoomWireTest, TruncatedAndInflatedMessagesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> whole =
        Encode(ClientMessage{SendCall{RoomTarget::others, 1, "SendSyncAvatar", {std::vector<std::uint8_t>(40, 1)}}});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Decoded<ClientMessage> decoded = DecodeClientMessage({whole.data(), length});
        EXPECT_FALSE(decoded.message) << length;
        EXPECT_FALSE(decoded.error.empty()) << length;
    }
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    std::vector<std::uint8_t> trailing = whole;
    trailing.push_back(0);
    std::vector<std::uint8_t> wrongVersion = whole;
    wrongVersion[0] = 2;
    // A byte array claiming 4 GiB: refused before anything is allocated.
    std::vector<std::uint8_t> hugeBytes = Encode(ClientMessage{SendStream{1, {std::vector<std::uint8_t>(4)}}});
    for (std::size_t i = hugeBytes.size() - 8; i < hugeBytes.size() - 4; ++i) hugeBytes[i] = 0xff;
    std::vector<std::uint8_t> manyValues = Encode(ClientMessage{SendStream{1, {}}});
    manyValues[manyValues.size() - 2] = 0xff;
    std::vector<std::uint8_t> badTag = Encode(ClientMessage{SendStream{1, {std::int32_t{0}}}});
    badTag[badTag.size() - 5] = 9;
    std::vector<std::uint8_t> badFlag = Encode(ClientMessage{SetRoomOpen{true}});
    badFlag.back() = 2;
    std::vector<std::uint8_t> badTarget = whole;
    badTarget[2] = 3;
    const Case cases[] = {
        {trailing, "1 bytes after the message"},
        {wrongVersion, "wire version 2, not 1"},
        {{1, 99}, "unknown message kind 99"},
        {Encode(ServiceMessage{Welcome{1, 20}}), "unknown message kind 128"},
        {hugeBytes, "byte value longer than 49152 bytes"},
        {manyValues, "more values than 16"},
        {badTag, "unknown value tag"},
        {badFlag, "a flag is neither 0 nor 1"},
        {badTarget, "unknown choice 3"},
        {std::vector<std::uint8_t>(kMaxMessageBytes + 1, 1), "message longer than the wire format allows"},
    };
    for (const Case& c : cases) {
        const Decoded<ClientMessage> decoded = DecodeClientMessage(c.bytes);
        EXPECT_FALSE(decoded.message) << c.error;
        EXPECT_EQ(decoded.error, c.error);
    }
}

}  // namespace
}  // namespace qv::wire
