/*
 * Both tests check that a database that stops answering costs the store a bounded wait and a
 * StoreError instead of a hang. The first connects to a socket that never speaks. The second
 * freezes a real backend in the middle of a session, then revives the server side and expects the
 * same store object to work again.
 */
#include "web/PostgresScoreStore.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace qv::web {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A server that takes connections (the kernel completes them) and never says a word, as a frozen one does.
class SilentServer {
public:
    // The port is left at 0, so the kernel picks a free one at bind, and getsockname reads it back
    // afterwards. This keeps parallel runs from fighting over a fixed port.
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) std::abort();
        ::listen(socket_, 16);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

TEST(PostgresTimeoutTest, ConnectingToAServerThatNeverAnswersGivesUp) {
    const SilentServer silent;
    const Clock::time_point start = Clock::now();
    EXPECT_THROW(PostgresScoreStore("host=127.0.0.1 port=" + std::to_string(silent.Port()) + " dbname=x user=x", 1),
                 StoreError);
    EXPECT_LT(Clock::now() - start, 6s);
}

// The test cluster's backend of one store connection stopped with SIGSTOP: a statement on it fails in bounded
// time, and once the server is back the store goes on.
TEST(PostgresTimeoutTest, AFrozenServerFailsAStatementInBoundedTimeAndTheStoreRecovers) {
    const char* cluster = std::getenv("QV_TEST_POSTGRES");
    if (!cluster || !*cluster) {
        if (std::getenv("CI")) FAIL() << "QV_TEST_POSTGRES is not set: test.sh starts the cluster";
        GTEST_SKIP() << "QV_TEST_POSTGRES is not set (test.sh sets it)";
    }
    // The process id keeps runs on a shared cluster apart. The name serves as both table and
    // application_name, and it holds no quote, so it can be joined into the SQL below.
    const std::string name = "frozen-" + std::to_string(getpid());
    PostgresScoreStore store(std::string(cluster) + " application_name=" + name, 1);
    const ScorePost post{.table = name, .idUser = "p", .name = "P", .avatar = "Null", .score = 1};
    // This upload shows that the connection works before the freeze and leaves the row that the
    // last check counts.
    store.Post(post);

    // The watcher needs its own connection, because the frozen backend could not answer a query
    // about itself.
    PGconn* watcher = PQconnectdb(cluster);
    ASSERT_EQ(PQstatus(watcher), CONNECTION_OK) << PQerrorMessage(watcher);
    const std::string query = "SELECT pid FROM pg_stat_activity WHERE application_name = '" + name + "'";
    PGresult* found = PQexec(watcher, query.c_str());
    ASSERT_EQ(PQntuples(found), 1);
    const pid_t backend = std::atoi(PQgetvalue(found, 0, 0));
    PQclear(found);
    ASSERT_EQ(kill(backend, SIGSTOP), 0) << "the cluster runs as another user, which this test cannot signal";

    const Clock::time_point start = Clock::now();
    EXPECT_THROW(store.CountryBoard(name, "", 10), StoreError);
    EXPECT_LT(Clock::now() - start, 5s);
    // The backend must run again first: a stopped process does not act on the termination request
    // until it is continued. Ending it means the store cannot rely on the old session for its next
    // statement.
    kill(backend, SIGCONT);
    PQclear(PQexec(watcher, ("SELECT pg_terminate_backend(" + std::to_string(backend) + ")").c_str()));
    PQfinish(watcher);

    store.Post(post);
    // The same player posted twice, so the board still has one row.
    EXPECT_EQ(store.CountryBoard(name, "", 10).size(), 1u);
}

}  // namespace
}  // namespace qv::web
