/*
 * Runs the client's side of a room connection as a state machine over one ENet peer. RoomClient
 * forwards to Session, whose operations check the phase and queue messages; Service() then sends
 * streams, pumps ENet events and passes decoded messages to the On() overloads, which update the
 * state and tell the listener. A redirect closes the connection, opens another and repeats the
 * join, with redirect_ carrying the request across. Losing the connection ends in Lost(), which
 * picks the notification, while Close() drops everything silently.
 */
#include "platform/net/RoomClient.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/device/Log.h"
#include "platform/net/EnetLibrary.h"
#include "platform/net/RoomWire.h"

namespace qv {
namespace {

// ENet gives up on a peer whose reliable data stays unacknowledged for the maximum, or from the
// minimum on once its retry back-off has passed the limit.
constexpr enet_uint32 kTimeoutMinimumMs = 2000;
constexpr enet_uint32 kTimeoutMaximumMs = 5000;

// The order matters: IsConnected() takes every phase from lobby onwards as connected, joining and
// leaving included.
enum class Phase { disconnected, connecting, greeting, lobby, joining, room, leaving };

}  // namespace

// The connection and everything known about the room. Listener calls are made last in each handler, so a
// listener that calls back into the client finds the state already up to date.
class RoomClient::Session {
public:
    Session() = default;
    // The peer belongs to the host, so the goodbye has to go out before the host is destroyed.
    ~Session() {
        Close();
        if (host_) enet_host_destroy(host_);
    }

    RoomListener* listener = nullptr;

    bool Connect(const RoomConnectSettings& settings) {
        if (phase_ != Phase::disconnected) return Refuse("Connect", "already connected or connecting");
        // Copied because the Hello needs the version and name later, when the connection opens,
        // and again after a redirect.
        settings_ = settings;
        redirect_.reset();
        return Open(settings.address);
    }

    // Also forgets a pending redirect, which Close() leaves alone because the redirect handler
    // calls it midway.
    void Disconnect() {
        Close();
        redirect_.reset();
    }

    void Service(std::chrono::milliseconds wait) {
        if (!host_) return;
        // Queued before ENet is serviced, so that this step's streams leave in the same call.
        SendStreams();
        ENetEvent event;
        // The wait applies to the first event; the loop then drains the rest without waiting. A
        // negative wait counts as zero.
        int result = enet_host_service(host_, &event, static_cast<enet_uint32>(std::max<long long>(0, wait.count())));
        while (result > 0) {
            Handle(event);
            if (!host_) return;
            result = enet_host_service(host_, &event, 0);
        }
        // Sends at once what the handlers and listener queued during the loop, instead of leaving
        // it until the next call.
        enet_host_flush(host_);
    }

    bool IsConnected() const { return phase_ >= Phase::lobby; }
    bool IsConnecting() const { return phase_ == Phase::connecting || phase_ == Phase::greeting; }
    bool InLobby() const { return phase_ == Phase::lobby; }
    bool InRoom() const { return phase_ == Phase::room; }
    bool IsMaster() const { return InRoom() && room_.masterId == playerId_; }
    RoomPlayerId LocalPlayerId() const { return IsConnected() ? playerId_ : 0; }
    // peer_ is set in every connected phase, since Close() clears both together.
    int RoundTripMilliseconds() const { return IsConnected() ? static_cast<int>(peer_->roundTripTime) : 0; }
    int SendRate() const { return sendRate_; }

    bool JoinRandomRoom() { return LobbyRequest("JoinRandomRoom", wire::JoinRandom{}); }
    bool CreateRoom(std::string_view name, int maxPlayers) {
        // Checked before the cast to eight bits, where 258 would turn into 2.
        if (maxPlayers < 1 || maxPlayers > static_cast<int>(wire::kMaxRoomPlayers)) {
            return Refuse("CreateRoom", "a room holds 1 or 2 players");
        }
        return LobbyRequest("CreateRoom", wire::CreateRoom{std::string(name), static_cast<std::uint8_t>(maxPlayers)});
    }
    bool JoinRoom(std::string_view name) { return LobbyRequest("JoinRoom", wire::JoinRoom{std::string(name)}); }
    bool RequestRoomList() {
        if (!IsConnected()) return Refuse("RequestRoomList", "not connected");
        return Send(wire::ListRooms{});
    }
    const std::vector<RoomSummary>& RoomList() const { return roomList_; }

    bool LeaveRoom() {
        if (!InRoom()) return Refuse("LeaveRoom", "not in a room");
        // InRoom() is false from here on, so calls and streams stop at once, while the phase
        // returns to lobby when LeftRoom arrives.
        phase_ = Phase::leaving;
        return Send(wire::LeaveRoom{});
    }
    // room_ keeps its contents while leaving, hence the separate empty room for callers outside
    // one.
    const RoomInfo& CurrentRoom() const { return InRoom() ? room_ : noRoom_; }
    bool SetRoomOpen(bool open) {
        if (!IsMaster()) return Refuse("SetRoomOpen", "not the master of a room");
        // The local copy changes when RoomOpenChanged arrives, not here.
        return Send(wire::SetRoomOpen{open});
    }

    bool Call(RoomTarget target, std::string_view method, RoomValues arguments, std::int32_t viewId) {
        if (!InRoom()) return Refuse("Call", "not in a room");
        return Send(wire::SendCall{target, viewId, std::string(method), std::move(arguments)});
    }

    const RoomObject* Instantiate(std::string_view templateName) {
        if (!InRoom()) {
            Refuse("Instantiate", "not in a room");
            return nullptr;
        }
        // The player id fills the upper half and a counter the lower, so players create ids
        // without asking the service: player 3's first object is 3 * 2^32 + 1 = 12884901889. The
        // counter is not reset between rooms or connections.
        const RoomObjectId id = (RoomObjectId{playerId_} << 32) | ++objectsMade_;
        if (!Send(wire::CreateObject{id, std::string(templateName)})) return nullptr;
        // Map nodes don't move, so the returned pointer survives other insertions and erasures. It
        // ends with the object, or when the room or connection does.
        Tracked& tracked = objects_[id];
        tracked.object = RoomObject{id, playerId_, std::string(templateName)};
        return &tracked.object;
    }
    bool Destroy(RoomObjectId id) {
        const auto found = objects_.find(id);
        if (!InRoom() || found == objects_.end() || found->second.object.ownerId != playerId_) {
            return Refuse("Destroy", "not an object of this player");
        }
        // Removed before the message goes out and without a listener call; an ObjectDestroyed for
        // this id would find nothing and be ignored.
        objects_.erase(found);
        return Send(wire::DestroyObject{id});
    }
    std::vector<const RoomObject*> Objects() const {
        std::vector<const RoomObject*> objects;
        // Map order is id order, so one player's objects stand together, in the order their ids
        // were made.
        for (const auto& [id, tracked] : objects_) objects.push_back(&tracked.object);
        return objects;
    }
    const RoomObject* FindObject(std::string_view name) const {
        for (const auto& [id, tracked] : objects_) {
            if (tracked.object.Name() == name) return &tracked.object;
        }
        return nullptr;
    }
    // An unknown id is ignored without a log entry, so observe an object after it has been created
    // here.
    void Observe(RoomObjectId id, StreamObserver observer) {
        if (const auto found = objects_.find(id); found != objects_.end()) found->second.observer = std::move(observer);
    }

    // What the service sent; public so the message visitor reaches them.
    void On(const wire::Welcome& message) {
        playerId_ = message.playerId;
        // At least 1, because SendStreams() divides by it.
        sendRate_ = std::max<int>(1, message.sendRate);
        // After a redirect the join is repeated at once, and the listener is not told of the lobby
        // it has already seen. redirect_ stays set until the join is answered, so that a failure
        // can be traced to the first request.
        if (redirect_) {
            phase_ = Phase::joining;
            Send(wire::JoinRoom{redirect_->roomName});
            return;
        }
        phase_ = Phase::lobby;
        if (listener) listener->OnConnectedToLobby();
    }
    // Kept for Lost(), which reports it when the disconnect follows.
    void On(const wire::Refused& message) { closeReason_ = message.reason; }
    void On(const wire::Redirect& message) {
        Log::Info("room service: the room " + message.roomName + " is at " + message.address);
        // joinKind_ still names the game's own request, because the repeated join goes through
        // Send() and not LobbyRequest(). This must be stored before Open(), as the Welcome from
        // the new node looks for it.
        redirect_ = Redirection{message.address, message.roomName, joinKind_};
        Close();
        Open(message.address);
    }
    // Only noted here; the listener hears of it once RoomJoined has filled in the room.
    void On(const wire::RoomCreated&) { createdRoom_ = true; }
    void On(const wire::RoomJoined& message) {
        room_ = message.room;
        phase_ = Phase::room;
        redirect_.reset();
        objects_.clear();
        // The flag is cleared even without a listener, so a later join isn't reported as a
        // creation.
        if (std::exchange(createdRoom_, false) && listener) listener->OnCreatedRoom();
        if (listener) listener->OnJoinedRoom();
    }
    void On(const wire::RequestFailed& message) {
        // In any other phase a failed request leaves the phase as it is.
        if (phase_ == Phase::joining) phase_ = Phase::lobby;
        // A join that followed a redirect fails as the request that led to it.
        const wire::FailedRequest request = redirect_ ? redirect_->request : message.request;
        // Cleared after the request was read above; left set, it would relabel later failures and
        // make Lost() think a redirect was under way.
        redirect_.reset();
        if (!listener) return;
        switch (request) {
            case wire::FailedRequest::joinRandom:
                listener->OnJoinRandomFailed(message.reason);
                break;
            case wire::FailedRequest::joinRoom:
                listener->OnJoinRoomFailed(message.reason);
                break;
            case wire::FailedRequest::createRoom:
                listener->OnCreateRoomFailed(message.reason);
                break;
        }
    }
    void On(const wire::RoomList& message) {
        roomList_ = message.rooms;
        if (listener) listener->OnRoomListUpdated();
    }
    void On(const wire::PlayerEntered& message) {
        if (!InRoom()) return;
        room_.players.push_back(message.player);
        if (listener) listener->OnPlayerEnteredRoom(message.player);
    }
    void On(const wire::PlayerLeft& message) {
        if (!InRoom()) return;
        const auto found = std::find_if(room_.players.begin(), room_.players.end(),
                                        [&](const RoomPlayer& player) { return player.id == message.playerId; });
        if (found == room_.players.end()) return;
        // Copied, since the erase below invalidates the iterator and the listener still needs the
        // player.
        const RoomPlayer left = *found;
        room_.players.erase(found);
        std::vector<RoomObject> gone;
        // The leaver's objects go here, without waiting for a message about each; copies are kept
        // for the listener calls after the state is settled.
        std::erase_if(objects_, [&](const auto& entry) {
            if (entry.second.object.ownerId != left.id) return false;
            gone.push_back(entry.second.object);
            return true;
        });
        const bool masterChanged = room_.masterId != message.masterId;
        room_.masterId = message.masterId;
        if (!listener) return;
        for (const RoomObject& object : gone) listener->OnObjectDestroyed(object);
        if (masterChanged) listener->OnMasterChanged(message.masterId);
        listener->OnPlayerLeftRoom(left);
    }
    void On(const wire::LeftRoom&) {
        // Accepted in the room phase too, so the service can end the stay without a LeaveRoom from
        // this side.
        if (phase_ != Phase::leaving && phase_ != Phase::room) return;
        phase_ = Phase::lobby;
        room_ = RoomInfo{};
        objects_.clear();
        if (listener) listener->OnLeftRoom();
    }
    void On(const wire::RoomOpenChanged& message) {
        if (InRoom()) room_.open = message.open;
    }
    void On(const wire::CallArrived& message) {
        if (InRoom() && listener) listener->OnRemoteCall(message.call);
    }
    void On(const wire::ObjectCreated& message) {
        if (!InRoom()) return;
        // For an id already known this replaces the object but keeps its observer.
        Tracked& tracked = objects_[message.object.id];
        tracked.object = message.object;
        if (listener) listener->OnObjectCreated(tracked.object);
    }
    void On(const wire::ObjectDestroyed& message) {
        const auto found = objects_.find(message.id);
        if (found == objects_.end()) return;
        // Copied before the erase so that the listener gets a live object.
        const RoomObject object = found->second.object;
        objects_.erase(found);
        if (listener) listener->OnObjectDestroyed(object);
    }
    void On(const wire::StreamArrived& message) {
        const auto found = objects_.find(message.id);
        if (!InRoom() || found == objects_.end() || !found->second.observer) return;
        RoomStream stream = RoomStream::Reading(message.values);
        // The observer may destroy the object, and with it the function being run.
        const StreamObserver observer = found->second.observer;
        observer(stream);
    }

private:
    // A room object with its stream callback; an empty observer means its streams are neither
    // written nor read.
    struct Tracked {
        RoomObject object;
        StreamObserver observer;
    };
    // Where to repeat a join, and which of the game's requests led there, so that a failure
    // reaches the matching callback.
    struct Redirection {
        std::string address;
        std::string roomName;
        wire::FailedRequest request;
    };

    // Returns false so that callers can log and fail in one statement.
    static bool Refuse(std::string_view operation, std::string_view reason) {
        Log::Warning("room service: " + std::string(operation) + " ignored: " + std::string(reason));
        return false;
    }

    bool LobbyRequest(std::string_view operation, const wire::ClientMessage& message) {
        // The joining phase fails this check as well, so a second request is refused until the
        // first is answered.
        if (!InLobby()) return Refuse(operation, InRoom() ? "already in a room" : "not in the lobby");
        joinKind_ = std::holds_alternative<wire::CreateRoom>(message) ? wire::FailedRequest::createRoom
                    : std::holds_alternative<wire::JoinRoom>(message) ? wire::FailedRequest::joinRoom
                                                                      : wire::FailedRequest::joinRandom;
        if (!Send(message)) return false;
        // Set after a successful Send(), so a message that can't be encoded or queued leaves the
        // client in the lobby.
        phase_ = Phase::joining;
        return true;
    }

    // Encodes and queues on channel 0, reliable and in order; the bytes leave when the host is
    // next serviced or flushed. An empty encoding means the message broke the wire bounds.
    bool Send(const wire::ClientMessage& message) {
        const std::vector<std::uint8_t> bytes = wire::Encode(message);
        if (bytes.empty()) return Refuse(wire::KindName(message), "over the wire format's bounds");
        if (!peer_) return Refuse(wire::KindName(message), "not connected");
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer_, 0, packet) != 0) {
            // ENet takes ownership of a packet only when the send succeeds.
            enet_packet_destroy(packet);
            return Refuse(wire::KindName(message), "the connection refused it");
        }
        return true;
    }

    // Starts a connection and returns without waiting for it; the outcome arrives as an event in
    // Handle(). Callers make sure no peer is in use.
    bool Open(const std::string& address) {
        if (!EnetLibrary::Ready()) return false;
        ENetAddress resolved{};
        if (!EnetLibrary::Resolve(address, RoomClient::kDefaultPort, resolved)) {
            return Refuse("Connect", "the address " + address + " is not host:port");
        }
        // The host outlives Close(), so later connections reuse the same socket.
        if (!host_) {
            // Two peers: a redirect opens the new connection while the old one says goodbye.
            host_ = enet_host_create(nullptr, 2, 1, 0, 0);
            if (!host_) return Refuse("Connect", "no local socket");
            // Makes ENet refuse packets larger than the wire format allows.
            host_->maximumPacketSize = wire::kMaxMessageBytes;
        }
        peer_ = enet_host_connect(host_, &resolved, 1, 0);
        if (!peer_) return Refuse("Connect", "no free connection slot");
        // Zero keeps ENet's default retry limit.
        enet_peer_timeout(peer_, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
        // Set after the steps that can fail, so a failed attempt stays disconnected.
        phase_ = Phase::connecting;
        // Otherwise a refusal from an earlier connection would be given as the reason for losing
        // this one.
        closeReason_.clear();
        address_ = address;
        return true;
    }

    // Drops the connection and everything of the room, without notifications.
    void Close() {
        if (peer_) {
            // Tells the other side at once and raises no local disconnect event, so Lost() does
            // not run for it.
            enet_peer_disconnect_now(peer_, 0);
            peer_ = nullptr;
        }
        phase_ = Phase::disconnected;
        room_ = RoomInfo{};
        objects_.clear();
        roomList_.clear();
        createdRoom_ = false;
        playerId_ = 0;
    }

    void Handle(const ENetEvent& event) {
        // Events of a peer already given up must not touch the current connection, but a received
        // packet still has to be freed here.
        if (event.peer != peer_) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            return;
        }
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                phase_ = Phase::greeting;
                // The service's answer to this, Welcome, is what moves the phase on to the lobby
                // or a repeated join.
                Send(wire::Hello{settings_.gameVersion, settings_.playerName});
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                Received(*event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                Lost();
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }

    void Received(ENetPacket& packet) {
        wire::Decoded<wire::ServiceMessage> decoded = wire::DecodeServiceMessage({packet.data, packet.dataLength});
        // Freed before any handler runs, so decoded messages must not refer to the packet's bytes.
        enet_packet_destroy(&packet);
        if (!decoded.message) {
            Log::Error("room service: unreadable message (" + decoded.error + "); disconnecting");
            closeReason_ = "the room service sent an unreadable message";
            // A reset raises no event, so Lost() is called directly.
            if (peer_) enet_peer_reset(peer_);
            Lost();
            return;
        }
        // Picks the On() overload by message type; a new service message needs an overload to
        // compile.
        std::visit([this](const auto& message) { On(message); }, *decoded.message);
    }

    void Lost() {
        // The phase, reason and redirect are read first, because Close() and the reset below wipe
        // what they depend on.
        const bool wasConnected = IsConnected();
        const std::string reason = !closeReason_.empty() ? closeReason_
                                   : wasConnected        ? "the connection to the room service was lost"
                                                         : "no answer from the room service at " + address_;
        const bool redirected = redirect_.has_value();
        // This peer is already gone, so it is cleared to keep Close() from disconnecting it.
        peer_ = nullptr;
        Close();
        redirect_.reset();
        if (!listener) return;
        // A drop during a redirect counts as a lost connection although the phase is only
        // connecting: the game had already reached the lobby, so OnConnectFailed would mislead it.
        if (wasConnected || redirected) {
            listener->OnConnectionLost(reason);
        } else {
            listener->OnConnectFailed(reason);
        }
    }

    void SendStreams() {
        if (!InRoom()) return;
        const Clock::time_point now = Clock::now();
        if (now < nextStreamStep_) return;
        // Keeps the rhythm without catching up on missed steps. At 20 a second the step is 50 ms:
        // due at 100 and run at 110, the next is due at 150; run at 400, it is due at 400, not
        // 150.
        nextStreamStep_ = std::max(nextStreamStep_ + std::chrono::milliseconds(1000 / sendRate_), now);
        // Ids are gathered first because an observer may create or destroy objects, which could
        // invalidate an iterator over the map.
        std::vector<RoomObjectId> own;
        for (const auto& [id, tracked] : objects_) {
            if (tracked.object.ownerId == playerId_ && tracked.observer) own.push_back(id);
        }
        for (const RoomObjectId id : own) {
            const auto found = objects_.find(id);
            // An earlier observer in this pass may have destroyed the object or left the room.
            if (found == objects_.end() || !InRoom()) continue;
            RoomStream stream = RoomStream::Writing();
            // A copy, since the observer may destroy its own object or replace itself while
            // running.
            const StreamObserver observer = found->second.observer;
            observer(stream);
            // An observer that writes nothing costs no message.
            if (!stream.Values().empty()) Send(wire::SendStream{id, stream.TakeValues()});
        }
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    Phase phase_ = Phase::disconnected;
    RoomConnectSettings settings_;
    // The address last opened, for the "no answer" reason in Lost().
    std::string address_;
    std::string closeReason_;
    // Starts at the clock's epoch, so the first step in a room is due immediately.
    Clock::time_point nextStreamStep_{};
    std::optional<Redirection> redirect_;
    wire::FailedRequest joinKind_ = wire::FailedRequest::joinRandom;
    RoomPlayerId playerId_ = 0;
    // Holds until a Welcome brings the service's rate, and keeps the last rate after a disconnect.
    int sendRate_ = 20;
    bool createdRoom_ = false;
    RoomInfo room_;
    const RoomInfo noRoom_{};
    std::map<RoomObjectId, Tracked> objects_;
    std::vector<RoomSummary> roomList_;
    std::uint32_t objectsMade_ = 0;
};

RoomClient::RoomClient() : session_(std::make_unique<Session>()) {}
// Defined here because the unique_ptr needs the complete Session to delete it.
RoomClient::~RoomClient() = default;

void RoomClient::SetListener(RoomListener* listener) { session_->listener = listener; }
bool RoomClient::Connect(const RoomConnectSettings& settings) { return session_->Connect(settings); }
void RoomClient::Disconnect() { session_->Disconnect(); }
void RoomClient::Service(std::chrono::milliseconds wait) { session_->Service(wait); }
bool RoomClient::IsConnected() const { return session_->IsConnected(); }
bool RoomClient::IsConnecting() const { return session_->IsConnecting(); }
bool RoomClient::InLobby() const { return session_->InLobby(); }
bool RoomClient::InRoom() const { return session_->InRoom(); }
bool RoomClient::IsMaster() const { return session_->IsMaster(); }
RoomPlayerId RoomClient::LocalPlayerId() const { return session_->LocalPlayerId(); }
int RoomClient::RoundTripMilliseconds() const { return session_->RoundTripMilliseconds(); }
int RoomClient::SendRate() const { return session_->SendRate(); }
bool RoomClient::JoinRandomRoom() { return session_->JoinRandomRoom(); }
bool RoomClient::CreateRoom(std::string_view name, int maxPlayers) { return session_->CreateRoom(name, maxPlayers); }
bool RoomClient::JoinRoom(std::string_view name) { return session_->JoinRoom(name); }
bool RoomClient::RequestRoomList() { return session_->RequestRoomList(); }
// The reference stays valid for the client's life, but a new list replaces its contents and
// closing the connection empties it.
const std::vector<RoomSummary>& RoomClient::RoomList() const { return session_->RoomList(); }
bool RoomClient::LeaveRoom() { return session_->LeaveRoom(); }
const RoomInfo& RoomClient::CurrentRoom() const { return session_->CurrentRoom(); }
bool RoomClient::SetRoomOpen(bool open) { return session_->SetRoomOpen(open); }
bool RoomClient::Call(RoomTarget target, std::string_view method, RoomValues arguments, std::int32_t viewId) {
    return session_->Call(target, method, std::move(arguments), viewId);
}
const RoomObject* RoomClient::Instantiate(std::string_view templateName) { return session_->Instantiate(templateName); }
bool RoomClient::Destroy(RoomObjectId id) { return session_->Destroy(id); }
std::vector<const RoomObject*> RoomClient::Objects() const { return session_->Objects(); }
const RoomObject* RoomClient::FindObject(std::string_view name) const { return session_->FindObject(name); }
void RoomClient::Observe(RoomObjectId id, StreamObserver observer) { session_->Observe(id, std::move(observer)); }

}  // namespace qv
