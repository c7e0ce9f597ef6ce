/*
 * Stands in for the room service in tests, without any network. State queries return public fields
 * that the test sets, while requests are mostly just counted or appended to lists for the test to
 * inspect. Traffic towards the game goes through queues: Notify and Call fill the one that Poll
 * empties, and toRead feeds ReadStream. Asking to join, create or leave a room does not change
 * inRoom, so a test must set the outcome itself and queue any notification it wants delivered.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "multiplayer/RoomLink.h"

namespace qv::testing {

// A room service the test plays: it answers the state queries with what the test set, notes every request
// and remote call, and hands out the notifications and calls the test queues, at the next poll.
class FakeRoomLink final : public RoomLink {
public:
    struct SentCall {
        std::string method;
        Target target;
        std::vector<Bytes> arguments;
        // A missing argument reads as "", the same as an empty one; check arguments.size() where
        // the difference matters.
        std::string Text(std::size_t index = 0) const {
            return index < arguments.size() ? TextOf(arguments[index]) : "";
        }
    };

    bool connected = false;
    bool inRoom = false;
    bool master = false;
    int players = 0;
    int roundTripMs = 20;
    std::string roomName;
    std::vector<RoomEntry> rooms;
    std::map<std::string, std::uint64_t> objects;  // by replicated name

    int connects = 0;
    int randomJoins = 0;
    int leaves = 0;
    int roomRequests = 0;
    bool closed = false;
    std::vector<std::string> created;  // room names asked for ("" unnamed)
    std::vector<std::string> joined;
    std::vector<std::string> objectsMade;
    std::vector<SentCall> sent;
    std::map<std::uint64_t, std::vector<Bytes>> written;
    std::map<std::uint64_t, std::vector<Bytes>> toRead;
    std::vector<Event> queued;

    std::string_view Address() const override { return "fake"; }
    // The connection is up at once, but no event is queued for it; a test that needs one calls
    // Notify.
    void Connect(std::string_view) override {
        ++connects;
        connected = true;
    }
    // Dropping the connection also ends the room, so InLobby and InRoom are both false afterwards.
    void Disconnect() override { connected = inRoom = false; }
    bool Connected() const override { return connected; }
    bool InLobby() const override { return connected && !inRoom; }
    bool InRoom() const override { return inRoom; }
    // The master flag counts only inside a room, so a test has to set inRoom as well.
    bool IsMaster() const override { return inRoom && master; }
    void JoinRandomRoom() override { ++randomJoins; }
    void CreateRoom(std::string_view name, int) override { created.emplace_back(name); }
    void JoinRoom(std::string_view name) override { joined.emplace_back(name); }
    void LeaveRoom() override { ++leaves; }
    std::vector<RoomEntry> Rooms() const override { return rooms; }
    void RequestRooms() override { ++roomRequests; }
    std::string RoomName() const override { return roomName; }
    int PlayerCount() const override { return players; }
    void CloseRoom() override { closed = true; }
    int RoundTripMs() const override { return roundTripMs; }
    std::uint64_t CreateObject(std::string_view templateName) override {
        objectsMade.emplace_back(templateName);
        // Ids start at 101, as the name is noted before the size is read, so 0 stays free for "not
        // found". The object is filed under the template's name plus "(Clone)"; making the same
        // template twice gives a new id that replaces the first in the map.
        return objects[std::string(templateName) + "(Clone)"] = 100 + objectsMade.size();
    }
    void DestroyObject(std::uint64_t) override {}
    std::uint64_t FindObject(std::string_view name) const override {
        const auto found = objects.find(std::string(name));
        return found != objects.end() ? found->second : 0;
    }
    void WriteStream(std::uint64_t id, Bytes value) override { written[id].push_back(std::move(value)); }
    // Frames come out oldest first and each one only once; nullopt means none is waiting. Asking
    // for an unknown id just creates an empty queue for it.
    std::optional<Bytes> ReadStream(std::uint64_t id) override {
        auto& frames = toRead[id];
        if (frames.empty()) return std::nullopt;
        Bytes frame = std::move(frames.front());
        frames.erase(frames.begin());
        return frame;
    }
    void Send(std::string_view method, Target target, std::vector<Bytes> arguments) override {
        sent.push_back({std::string(method), target, std::move(arguments)});
    }
    // The queue is handed over and left empty, so each event is delivered by exactly one poll, in
    // the order it was queued.
    std::vector<Event> Poll() override { return std::exchange(queued, {}); }

    // What the other device or the service does next.
    void Notify(Event::Kind kind) { queued.push_back({.kind = kind, .method = {}, .arguments = {}, .reason = {}}); }
    // Each text becomes one argument through BytesOf, the form SentCall::Text reads back with
    // TextOf.
    void Call(const std::string& method, const std::vector<std::string>& texts = {}) {
        Event event{.kind = Event::Kind::call, .method = std::move(method), .arguments = {}, .reason = {}};
        for (const std::string& text : texts) event.arguments.push_back(BytesOf(text));
        queued.push_back(std::move(event));
    }
    // Calls are counted by method name alone, whatever their target or arguments.
    int CallsOf(std::string_view method) const {
        int count = 0;
        for (const SentCall& call : sent) count += call.method == method ? 1 : 0;
        return count;
    }
    // Searches from the newest call back and returns null if there was none. The pointer leads
    // into sent, so a later Send may invalidate it.
    const SentCall* LastCall(std::string_view method) const {
        for (auto call = sent.rbegin(); call != sent.rend(); ++call)
            if (call->method == method) return &*call;
        return nullptr;
    }
};

}  // namespace qv::testing
