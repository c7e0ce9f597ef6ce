/*
 * Gives the rooms tests a scriptable player and the loops that drive it. Each player owns a client
 * and listens to it, turning notifications into text lines that a test can search. The tests make
 * progress by servicing the clients through the pump functions, then look at the recorded lines
 * and calls. Several players can be pumped together on one thread, which lets them react to each
 * other.
 */
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/net/RoomClient.h"

namespace qv::rooms::test {

// A room client whose notifications are kept as lines ("joined", "left NAME", "lost REASON", ...).
class TestPlayer : public RoomListener {
public:
    // Members are built before this body runs, so the client exists by the time it gets its
    // listener.
    explicit TestPlayer(std::string name) : name_(std::move(name)) { client.SetListener(this); }

    bool Connect(const std::string& address, std::string version = "v1.0") {
        return client.Connect(RoomConnectSettings{address, std::move(version), name_});
    }
    // Matches a whole line, so "lost" does not find "lost timeout". Nothing here empties the
    // history, so a line from an earlier step still counts until the test clears events.
    bool Saw(const std::string& line) const {
        for (const std::string& event : events) {
            if (event == line) return true;
        }
        return false;
    }
    // Searching backwards from position 0 can match only at the start, so "lost " finds "lost
    // timeout" whatever the reason.
    bool SawPrefix(const std::string& prefix) const {
        for (const std::string& event : events) {
            if (event.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    void OnCreatedRoom() override { events.push_back("created"); }
    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnLeftRoom() override { events.push_back("left room"); }
    void OnPlayerLeftRoom(const RoomPlayer& player) override { events.push_back("player left " + player.name); }
    void OnConnectionLost(std::string_view reason) override { events.push_back("lost " + std::string(reason)); }
    void OnJoinRandomFailed(std::string_view reason) override {
        events.push_back("random failed " + std::string(reason));
    }
    void OnConnectedToLobby() override { events.push_back("lobby"); }
    void OnConnectFailed(std::string_view reason) override { events.push_back("failed " + std::string(reason)); }
    void OnCreateRoomFailed(std::string_view reason) override {
        events.push_back("create failed " + std::string(reason));
    }
    void OnJoinRoomFailed(std::string_view reason) override { events.push_back("join failed " + std::string(reason)); }
    void OnPlayerEnteredRoom(const RoomPlayer& player) override { events.push_back("entered " + player.name); }
    // The comparison is made when the notification arrives, against the local id the client has at
    // that moment.
    void OnMasterChanged(RoomPlayerId masterId) override {
        events.push_back(masterId == client.LocalPlayerId() ? "master me" : "master other");
    }
    void OnRoomListUpdated() override { events.push_back("list"); }
    // Calls are kept whole in their own list, so Saw does not find them.
    void OnRemoteCall(const RoomCall& call) override { calls.push_back(call); }
    void OnObjectCreated(const RoomObject& object) override { events.push_back("object " + object.Name()); }
    void OnObjectDestroyed(const RoomObject& object) override { events.push_back("gone " + object.Name()); }

    RoomClient client;
    std::vector<std::string> events;
    std::vector<RoomCall> calls;

private:
    std::string name_;
};

// Services every player until `done` holds; false after the time limit.
inline bool PumpUntil(std::initializer_list<TestPlayer*> players, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds returns true without
    // servicing anyone, and one met during the last round still counts. The limit is looked at
    // only between rounds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (TestPlayer* player : players) player->client.Service(std::chrono::milliseconds(1));
    }
    return true;
}

// Services every player for a while, so that anything that was going to arrive has.
inline void PumpFor(std::initializer_list<TestPlayer*> players, std::chrono::milliseconds duration) {
    // The condition never holds, so the loop always runs to its limit, and the false it returns is
    // expected and dropped.
    PumpUntil(
        players, [] { return false; }, duration);
}

}  // namespace qv::rooms::test
