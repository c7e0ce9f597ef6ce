#include <gtest/gtest.h>

#include <sys/resource.h>

#include "RawConnection.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kAnsweredWithin = 50ms;

ServiceSettings ShortDeadlines() {
    ServiceSettings settings;
    settings.addressRate = 0;
    settings.playerRate = 0;
    settings.requestSeconds = 1;
    settings.idleSeconds = 1;
    settings.maxConnectionsPerAddress = 5000;
    return settings;
}

// A player's request on a connection of its own, from another address, as hostile clients hold theirs.
Clock::duration TimeOneRequest(int port) {
    const Clock::time_point start = Clock::now();
    RawConnection player(port, "127.0.0.2");
    player.Send(
        "POST /GetScoreCountryQV.php HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 36\r\n\r\ntable=useQuorvex&limit=30&country=VN");
    const std::string reply = player.ReceiveReplies(1, 2s);
    EXPECT_EQ(RawConnection::StatusOf(reply), 200) << reply;
    return Clock::now() - start;
}

class ServiceStarvationTest : public testing::Test {
protected:
    void SetUp() override {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < 2 * kIdleSockets + 100) GTEST_SKIP() << "too few file descriptors";
    }
    static constexpr std::size_t kIdleSockets = 3000;
    ServiceUnderTest service_{ShortDeadlines()};
};

// 64 connections each sending one byte of a head every 100 ms: the whole-request deadline ends each of them
// however steadily it trickles, and meanwhile a player is answered at once.
TEST_F(ServiceStarvationTest, SlowHeadsAreCutAtTheRequestDeadlineAndStarveNoOne) {
    constexpr int kSlowClients = 64;
    const std::string head = "POST /PostScoreQV.php HTTP/1.1\r\nHost: q\r\nX-Padding: " + std::string(200, 'a');
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kSlowClients; ++i) slow.push_back(std::make_unique<RawConnection>(service_.Port()));
    const Clock::time_point start = Clock::now();
    Clock::duration slowest{};
    for (std::size_t byte = 0; Clock::now() - start < 2500ms; ++byte) {
        for (const auto& connection : slow) connection->Send(head.substr(byte % head.size(), 1));
        slowest = std::max(slowest, TimeOneRequest(service_.Port()));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(slowest, kAnsweredWithin);
    for (int i = 0; i < kSlowClients; ++i) EXPECT_TRUE(slow[i]->ClosedWithin(10ms)) << "slow client " << i;
}

// Thousands of connections that never send a byte: each is closed at the idle deadline, and a player is
// answered at once while they are open.
TEST_F(ServiceStarvationTest, IdleSocketsAreClosedAtTheIdleDeadlineAndStarveNoOne) {
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (std::size_t i = 0; i < kIdleSockets; ++i) {
        idle.push_back(std::make_unique<RawConnection>(service_.Port()));
        ASSERT_TRUE(idle.back()->Connected()) << i;
    }
    // Once the server holds them all (accepting thousands takes a moment of its own).
    for (int tries = 0; service_.Service().OpenConnections() < kIdleSockets && tries < 200; ++tries) {
        std::this_thread::sleep_for(5ms);
    }
    Clock::duration slowest{};
    for (int probe = 0; probe < 8; ++probe) {
        slowest = std::max(slowest, TimeOneRequest(service_.Port()));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(slowest, kAnsweredWithin);
    const Clock::time_point waited = Clock::now();
    for (std::size_t i = 0; i < kIdleSockets; ++i) ASSERT_TRUE(idle[i]->ClosedWithin(3s)) << "idle socket " << i;
    EXPECT_LT(Clock::now() - waited, 3s);
}

}  // namespace
}  // namespace qv::web::test
