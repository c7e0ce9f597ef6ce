/*
 * These tests send hand-written HTTP bytes to a running service and check how it refuses hostile
 * or odd input. Most cases build a request as text, send it over a fresh RawConnection, then judge
 * the status and, in several tests, whether the server closed the connection. Where a refused
 * request carries a score, the store is read as well, because a correct status alone would not
 * show that nothing was written. The fixture turns rate limits off, so a refusal comes from the
 * rule under test. The connection bounds need settings of their own and therefore a service of
 * their own.
 */
#include <gtest/gtest.h>

#include "RawConnection.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTable = "useQuorvex";

// The values go in without percent-encoding, so callers pass only text that has no meaning in a
// form, such as "pipe-1".
std::string ScoreBody(const std::string& idUser, const std::string& name = "Ann") {
    return "table=useQuorvex&idUser=" + idUser + "&name=" + name +
           "&avatar=Null&score=10&country=VN&win=0&lose=0&fail=0";
}

// Content-Length is taken from the body, so the framing is right whatever the body holds. The path
// is given without its leading slash.
std::string Post(const std::string& path, const std::string& body, const std::string& extraHeaders = "") {
    return "POST /" + path + " HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

ServiceSettings Unlimited() {
    ServiceSettings settings;
    settings.addressRate = 0;
    settings.playerRate = 0;
    settings.requestSeconds = 2;
    settings.idleSeconds = 2;
    return settings;
}

class HttpHardeningTest : public testing::Test {
protected:
    ServiceUnderTest service_{Unlimited()};
};

// Well before the request deadline: the refusal comes from reading the head, not from waiting for the body.
constexpr auto kPromptly = 800ms;

TEST_F(HttpHardeningTest, RefusesAnyContentCodingBeforeReadingTheBody) {
    for (const char* coding : {"gzip", "br", "deflate", "gzip, identity", "x-unknown"}) {
        RawConnection connection(service_.Port());
        // The body announced is never sent: a server inflating it would wait for it.
        ASSERT_TRUE(
            connection.Send("POST /PostScoreQV.php HTTP/1.1\r\nHost: q\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Encoding: " +
                            std::string(coding) + "\r\nContent-Length: 4000\r\n\r\n"));
        const std::string reply = connection.ReceiveReplies(1, kPromptly);
        // The list "gzip, identity" must fail like a single coding: one unsupported entry is
        // enough for 415.
        EXPECT_EQ(RawConnection::StatusOf(reply), 415) << coding;
        // The 4000 announced bytes never came, so the server could not tell where a next request
        // begins. Closing is the only way to stay in step.
        EXPECT_TRUE(connection.ClosedWithin(kPromptly)) << coding;
    }
}

TEST_F(HttpHardeningTest, RefusesAmbiguousFramingAndStoresNothingOfIt) {
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    // Each field line passed in must end with its own CRLF, since only the blank line that ends
    // the head is added here. An empty argument gives a head with no framing at all, the 411 case.
    const auto head = [](const std::string& fields) {
        return "POST /PostScoreQV.php HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
               fields + "\r\n";
    };
    // This body is 92 bytes, so the first case announces both 92 and 5. A server that simply took
    // the first length would read a valid upload and store it.
    const std::string body = ScoreBody("framing");
    const std::string length = std::to_string(body.size());
    // The NUL is built with std::string(1, '\0') because a NUL inside a plain literal would cut
    // the text short when it turns into a std::string.
    const Case cases[] = {
        {"two differing lengths", head("Content-Length: " + length + "\r\nContent-Length: 5\r\n") + body, 400},
        {"a list of differing lengths", head("Content-Length: " + length + ", 5\r\n") + body, 400},
        {"an unknown transfer coding", head("Transfer-Encoding: gzip\r\n") + body, 501},
        {"chunked after another coding", head("Transfer-Encoding: gzip, chunked\r\n") + "0\r\n\r\n", 501},
        {"a length beside chunked", head("Content-Length: " + length + "\r\nTransfer-Encoding: chunked\r\n") + body,
         400},
        {"a header line without a colon", head("Content-Length: " + length + "\r\nX-Smuggled\r\n") + body, 400},
        {"a NUL in a header", head("Content-Length: " + length + "\r\nX-A: a" + std::string(1, '\0') + "b\r\n") + body,
         400},
        {"a space before the colon", head("Content-Length : " + length + "\r\n") + body, 400},
        {"a body with no length", head("") + body, 411},
    };
    for (const Case& testCase : cases) {
        RawConnection connection(service_.Port());
        ASSERT_TRUE(connection.Send(testCase.request)) << testCase.name;
        // The client says it is done sending, as a client with a length-less body would.
        connection.HalfClose();
        const std::string reply = connection.ReceiveReplies(1, kPromptly);
        EXPECT_EQ(RawConnection::StatusOf(reply), testCase.status) << testCase.name << ": " << reply;
        EXPECT_TRUE(connection.ClosedWithin(kPromptly)) << testCase.name;
    }
    // The cases share one store and the player "framing", so a single lookup after the loop
    // catches an upload that slipped through in any of them.
    EXPECT_FALSE(service_.Store().Find(kTable, "framing"));
}

TEST_F(HttpHardeningTest, BoundsHeadsAndBodiesWhileReadingThem) {
    struct Case {
        const char* name;
        std::string start;
        // Sent over and over after the start, without end: 1 MB, far more than the server may hold.
        std::string filler;
        int status;
    };
    // The chunk size "1000" is hexadecimal, which is 4096 and matches the bytes that follow. The
    // chunked case is thus well formed throughout and can be refused only for its total size.
    const Case cases[] = {
        {"an endless header line", "GET /health HTTP/1.1\r\nX-Long: ", std::string(16 * 1024, 'a'), 431},
        {"endless header lines", "GET /health HTTP/1.1\r\n", "X-A: b\r\nX-B: c\r\n", 431},
        {"an endless target", "GET /health?", std::string(16 * 1024, 'a'), 431},
        {"an endless chunked body",
         "POST /PostScoreQV.php HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Transfer-Encoding: chunked\r\n\r\n",
         "1000\r\n" + std::string(4096, 'p') + "\r\n", 413},
        {"a huge announced body",
         "POST /PostScoreQV.php HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: 300000000\r\n\r\n",
         std::string(16 * 1024, 'p'), 413},
    };
    for (const Case& testCase : cases) {
        RawConnection connection(service_.Port());
        ASSERT_TRUE(connection.Send(testCase.start)) << testCase.name;
        // A failed Send ends the loop without failing the test, since a server that refuses early
        // may close while bytes still flow. A 16 KiB filler is sent at most 62 times, the 16-byte
        // pair of header lines at most 62,500 times.
        for (std::size_t sent = 0; sent < 1'000'000 && connection.Send(testCase.filler);)
            sent += testCase.filler.size();
        // The request never ends: only a server that refuses it while reading it can answer.
        const std::string reply = connection.ReceiveReplies(1, kPromptly);
        EXPECT_EQ(RawConnection::StatusOf(reply), testCase.status) << testCase.name << ": " << reply.substr(0, 200);
    }
}

TEST_F(HttpHardeningTest, AnswersPipelinedRequestsInOrderAndLosesNone) {
    // Two uploads filling exactly 4096 bytes, then a board asking for both, all in one write.
    const std::string first = Post("PostScoreQV.php", ScoreBody("pipe-1", "A"));
    std::string second;
    // Each round adds one byte of padding and rebuilds the request. The total jumps by two when
    // Content-Length gains a digit, but the last such step, from 999 to 1000, lies well below the
    // goal. The first request takes 201 bytes, so this one stops at 3895, and the assertion after
    // the loop confirms the sum.
    for (std::size_t padding = 0; first.size() + second.size() < 4096; ++padding) {
        second = Post("PostScoreQV.php", ScoreBody("pipe-2", "B") + "&pad=" + std::string(padding, 'p'));
    }
    ASSERT_EQ(first.size() + second.size(), 4096u);
    const std::string boardPost = Post("GetScoreCountryQV.php", "table=useQuorvex&limit=30&country=VN");
    RawConnection connection(service_.Port());
    ASSERT_TRUE(connection.Send(first + second + boardPost + Post("GetMissions.php", "table=MissionsTazlo")));
    const std::string replies = connection.ReceiveReplies(4);
    ASSERT_EQ(RawConnection::CompleteReplies(replies), 4) << replies;
    const std::size_t firstDone = replies.find("\r\n\r\nDone");
    // Starting one past the first match keeps this from finding the same reply. If the first is
    // missing, npos + 1 wraps to 0 and this search fails too, so checking secondDone covers both.
    const std::size_t secondDone = replies.find("\r\n\r\nDone", firstDone + 1);
    // Both players have 10 points and A was uploaded first, so A leads. The board can list both
    // only if the two uploads were stored before it was read.
    const std::size_t board = replies.find("\r\n\r\nA;Null;10\nB;Null;10");
    ASSERT_NE(secondDone, std::string::npos) << replies;
    ASSERT_NE(board, std::string::npos) << replies;
    EXPECT_LT(secondDone, board);
    EXPECT_TRUE(service_.Store().Find(kTable, "pipe-1"));
    EXPECT_TRUE(service_.Store().Find(kTable, "pipe-2"));
}

TEST(ServiceConnectionCapTest, RefusesConnectionsPastTheBoundsAtAccept) {
    ServiceSettings settings = Unlimited();
    settings.maxConnectionsPerAddress = 4;
    settings.maxConnections = 6;
    ServiceUnderTest service(settings);
    const auto answers = [&](RawConnection& connection) {
        // The result of Send is not needed: on a closed connection no reply arrives, StatusOf
        // gives 0 and the lambda returns false.
        connection.Send("GET /health HTTP/1.1\r\nHost: q\r\n\r\n");
        return RawConnection::StatusOf(connection.ReceiveReplies(1, 2s)) == 200;
    };
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.3"));
        // The kernel completes a connect before the service has seen it. Waiting for an answer
        // proves that this connection is counted before the next one opens.
        ASSERT_TRUE(answers(*held.back())) << i;
    }
    RawConnection fifthOfAddress(service.Port(), "127.0.0.3");
    EXPECT_TRUE(fifthOfAddress.ClosedWithin(1s));
    for (int i = 0; i < 2; ++i) {
        held.push_back(std::make_unique<RawConnection>(service.Port(), "127.0.0.4"));
        ASSERT_TRUE(answers(*held.back())) << "another address " << i;
    }
    RawConnection pastTotal(service.Port(), "127.0.0.5");
    EXPECT_TRUE(pastTotal.ClosedWithin(1s));
    held.clear();
    // The service notices closed sockets in its own time, so the test polls for up to about one
    // second before it tries again.
    for (int tries = 0; service.Service().OpenConnections() > 0 && tries < 100; ++tries)
        std::this_thread::sleep_for(10ms);
    RawConnection afterwards(service.Port(), "127.0.0.5");
    EXPECT_TRUE(answers(afterwards)) << "closed connections make room again";
}

}  // namespace
}  // namespace qv::web::test
