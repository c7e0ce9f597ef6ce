#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>

#include "RoomsProcess.h"
#include "platform/net/RoomClient.h"

namespace qv::rooms::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

int Setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::atoi(value) : fallback;
}

// A player that comes, searches (random join, else its own room), races a moment with streams and calls, and
// goes, by leaving or by dropping the connection, again and again.
class ChurningPlayer : public RoomListener {
public:
    ChurningPlayer(std::string address, unsigned seed) : address_(std::move(address)), random_(seed) {
        client_.SetListener(this);
    }

    void Tick(Clock::time_point now) {
        client_.Service();
        if (!client_.IsConnected() && !client_.IsConnecting()) {
            client_.Connect(RoomConnectSettings{address_, "v1.0", "churn"});
        } else if (client_.InRoom() && client_.CurrentRoom().players.size() == 2) {
            Race(now);
        } else if (client_.InRoom() && now > waitEnd_) {
            // Everyone searched at once and made a room of their own: search again now and then.
            client_.LeaveRoom();
        }
    }
    int Races() const { return races_; }
    const std::map<std::string, int>& Failures() const { return failures_; }

    void OnConnectedToLobby() override { client_.JoinRandomRoom(); }
    void OnJoinRandomFailed(std::string_view) override { client_.CreateRoom(""); }
    void OnCreateRoomFailed(std::string_view reason) override { ++failures_["create: " + std::string(reason)]; }
    void OnJoinedRoom() override {
        raceEnd_.reset();
        waitEnd_ = Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution(100, 1000)(random_));
    }
    void OnLeftRoom() override { client_.JoinRandomRoom(); }
    void OnPlayerLeftRoom(const RoomPlayer&) override { client_.LeaveRoom(); }
    void OnConnectFailed(std::string_view reason) override { ++failures_["connect: " + std::string(reason)]; }
    void OnConnectionLost(std::string_view reason) override { ++failures_["lost: " + std::string(reason)]; }

private:
    void Race(Clock::time_point now) {
        if (!raceEnd_) {
            raceEnd_ = now + std::chrono::milliseconds(std::uniform_int_distribution(200, 800)(random_));
            if (const RoomObject* own = client_.Instantiate("PreSyncServer")) {
                // A live view: a frame every other step, 10 a second.
                client_.Observe(own->id, [this](RoomStream& stream) {
                    if (++steps_ % 2 == 0) stream.Send(std::vector<std::uint8_t>(2500, 7));
                });
            }
            client_.Call(RoomTarget::others, "SendSyncAvatar", {std::vector<std::uint8_t>(4000, 1)});
        }
        if (now < *raceEnd_) return;
        ++races_;
        raceEnd_.reset();
        if (random_() % 2 == 0) {
            client_.LeaveRoom();
        } else {
            client_.Disconnect();
        }
    }

    RoomClient client_;
    const std::string address_;
    std::mt19937 random_;
    std::optional<Clock::time_point> raceEnd_;
    Clock::time_point waitEnd_{};
    int races_ = 0;
    int steps_ = 0;
    std::map<std::string, int> failures_;
};

// Players joining, racing and leaving against one node: its memory stays flat and, built with the address
// sanitizer, it ends without a leak. QV_ROOMS_CHURN_CLIENTS and QV_ROOMS_CHURN_SECONDS give the full run
// (2000 clients for 60 s); the suite's run is short.
TEST(RoomChurnTest, ANodeUnderChurnKeepsItsMemoryFlatAndEndsWithoutLeaks) {
    const int clients = Setting("QV_ROOMS_CHURN_CLIENTS", 200);
    const auto duration = std::chrono::seconds(Setting("QV_ROOMS_CHURN_SECONDS", 6));
    // The sanitizer holds freed memory back in a quarantine of 256 MiB, which would read as growth; a small
    // one still catches a use after free, and leaks are checked at exit either way.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string saved = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (saved + ":quarantine_size_mb=4").c_str(), 1);
    RoomsProcess node({"--max-peers", "4095"});
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
    ASSERT_FALSE(node.Address().empty());
    std::vector<std::unique_ptr<ChurningPlayer>> players;
    for (int i = 0; i < clients; ++i) players.push_back(std::make_unique<ChurningPlayer>(node.Address(), i));

    const Clock::time_point start = Clock::now();
    const Clock::time_point warm = start + duration / 3;
    long warmResident = 0;
    while (Clock::now() - start < duration) {
        const Clock::time_point now = Clock::now();
        for (const auto& player : players) player->Tick(now);
        if (warmResident == 0 && now >= warm) warmResident = node.ResidentKiB();
        std::this_thread::sleep_for(1ms);
    }
    const long endResident = node.ResidentKiB();
    int races = 0;
    std::map<std::string, int> failures;
    for (const auto& player : players) {
        races += player->Races();
        for (const auto& [reason, count] : player->Failures()) failures[reason] += count;
    }
    players.clear();
    RecordProperty("races", races);
    std::printf("churn: %d clients, %lld s, %d races, node resident %ld KiB -> %ld KiB\n", clients,
                static_cast<long long>(duration.count()), races, warmResident, endResident);
    EXPECT_GT(races, clients / 2);
    EXPECT_EQ(failures, (std::map<std::string, int>{}));
    EXPECT_LE(endResident, warmResident + warmResident / 10) << "within 10 % of the warm node's";
    EXPECT_EQ(node.Stop(), 0) << "a leak makes the sanitizer fail the exit\n" << node.Log().substr(0, 4000);
}

}  // namespace
}  // namespace qv::rooms::test
