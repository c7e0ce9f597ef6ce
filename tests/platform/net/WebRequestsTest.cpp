#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/RawReplyServer.h"
#include "platform/net/WebRequests.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLargeReplyBytes = std::size_t{64} * 1024;

std::string BinaryPattern() {
    std::string bytes;
    for (int repeat = 0; repeat < 64; ++repeat) {
        for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    }
    return bytes;
}

Image TinyPicture() {
    Image picture{.width = 3, .height = 2, .format = PixelFormat::rgba8};
    for (int i = 0; i < 3 * 2 * 4; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(i * 10));
    return picture;
}

// A loopback port with nothing listening on it.
int ClosedPort() {
    const int socketHandle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(socketHandle, reinterpret_cast<sockaddr*>(&address), length) != 0) std::abort();
    getsockname(socketHandle, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketHandle);
    return ntohs(address.sin_port);
}

class WebRequestsTest : public ::testing::Test {
protected:
    bool Wait(const WebRequest& request, std::chrono::milliseconds limit = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            web_.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return request.IsDone();
    }

    void AddRoutes(httplib::Server& routes) {
        routes.Post("/echo-form", [](const httplib::Request& request, httplib::Response& reply) {
            std::string text = "type=" + request.get_header_value("Content-Type") + "\n";
            for (const auto& [name, value] : request.params) text += name + "=" + value + "\n";
            reply.set_content(text, "text/plain");
        });
        routes.Get("/bytes", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(BinaryPattern(), "application/octet-stream");
        });
        routes.Get("/large", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(kLargeReplyBytes, 'x'), "text/plain");
        });
        routes.Get("/large-chunked", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= kLargeReplyBytes) {
                    sink.done();
                } else {
                    const std::string piece(4096, 'x');
                    sink.write(piece.data(), piece.size());
                }
                return true;
            });
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& reply) {
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (!server_.Stopping() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(5ms);
            reply.set_content("late", "text/plain");
        });
        routes.Get("/counted", [this](const httplib::Request&, httplib::Response& reply) {
            const int now = ++concurrentHandlers_;
            int seen = mostConcurrentHandlers_;
            while (now > seen && !mostConcurrentHandlers_.compare_exchange_weak(seen, now)) {}
            std::this_thread::sleep_for(30ms);
            --concurrentHandlers_;
            reply.set_content("counted", "text/plain");
        });
        routes.Get("/picture.png", [](const httplib::Request&, httplib::Response& reply) {
            const EncodedImage png = ImageCodec::EncodePng(TinyPicture());
            reply.set_content(std::string(png.bytes.begin(), png.bytes.end()), "image/png");
        });
    }

    std::atomic<int> concurrentHandlers_{0};
    std::atomic<int> mostConcurrentHandlers_{0};
    LogCapture log_;
    // Declared before the manager, so the manager closes its connections before the server stops.
    test::LoopbackServer server_{[this](httplib::Server& routes) { AddRoutes(routes); }};
    WebRequests web_;
};

TEST_F(WebRequestsTest, PostedFieldsArriveDecoded) {
    const std::map<std::string, std::string> fields{
        {"table", "useQuorvex"},   {"name", "Zoë & Ænne"}, {"formula", "a=b&c=d"},           {"spaced", " two  words "},
        {"symbols", "100%+1?#/;"}, {"empty", ""},          {"japanese", "日本語のテキスト"},
    };
    WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);

    const auto request = web_.Post(server_.Url("/echo-form"), form);
    ASSERT_TRUE(Wait(*request));

    std::string expected = "type=application/x-www-form-urlencoded\n";
    for (const auto& [name, value] : fields) expected += name + "=" + value + "\n";
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), expected);
}

TEST_F(WebRequestsTest, DownloadKeepsEveryByte) {
    const auto request = web_.Get(server_.Url("/bytes"));
    ASSERT_TRUE(Wait(*request));

    const std::string pattern = BinaryPattern();
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_TRUE(std::ranges::equal(request->Bytes(), std::vector<std::uint8_t>(pattern.begin(), pattern.end())));
}

TEST_F(WebRequestsTest, DownloadedPictureDecodes) {
    const auto request = web_.Get(server_.Url("/picture.png"));
    ASSERT_TRUE(Wait(*request));

    const DecodedImage decoded = request->DecodeImage();
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.image.pixels, TinyPicture().pixels);
}

TEST_F(WebRequestsTest, UnreachableOrRefusedAddressesFailWithText) {
    const std::string addresses[] = {
        "http://player:secret-token@127.0.0.1:" + std::to_string(ClosedPort()) + "/PostScoreQV.php?token=secret-token",
        "file:///etc/hostname",
        "not an address",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const auto request = web_.Get(address);
        ASSERT_TRUE(Wait(*request));
        EXPECT_NE(request->Error(), "");
        EXPECT_EQ(request->Status(), 0);
        EXPECT_EQ(request->Text(), "");
        EXPECT_NE(request->DecodeImage().error, "");
    }
    EXPECT_TRUE(log_.Contains("PostScoreQV.php failed"));
    EXPECT_FALSE(log_.Contains("secret-token"));
}

TEST_F(WebRequestsTest, ReplyOverTheSizeLimitIsAnError) {
    const struct {
        const char* path;
        std::size_t limit;
        bool accepted;
    } cases[] = {
        {"/large", kLargeReplyBytes, true},
        {"/large", kLargeReplyBytes - 1, false},
        {"/large-chunked", kLargeReplyBytes, true},
        {"/large-chunked", kLargeReplyBytes - 1, false},
    };
    for (const auto& sizeCase : cases) {
        SCOPED_TRACE(std::string(sizeCase.path) + " limit " + std::to_string(sizeCase.limit));
        const auto request = web_.Get(server_.Url(sizeCase.path), {.maxBodyBytes = sizeCase.limit});
        ASSERT_TRUE(Wait(*request));
        if (sizeCase.accepted) {
            EXPECT_EQ(request->Error(), "");
            EXPECT_EQ(request->Text().size(), kLargeReplyBytes);
        } else {
            EXPECT_EQ(request->Error(), "reply larger than " + std::to_string(sizeCase.limit) + " bytes");
            EXPECT_EQ(request->Text(), "");
        }
    }
}

TEST_F(WebRequestsTest, SlowReplyTimesOut) {
    const auto started = std::chrono::steady_clock::now();
    const auto request = web_.Get(server_.Url("/slow"), {.totalTimeout = 200ms});
    ASSERT_TRUE(Wait(*request));

    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(WebRequestsTest, DrippingReplyIsAbandonedBelowTheLowSpeedLimit) {
    const test::RawReplyServer dripping("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", std::string(100, 'x'), 200ms,
                                        1);
    const auto started = std::chrono::steady_clock::now();
    const auto request = web_.Get(dripping.Url(), {.lowSpeedBytesPerSecond = 20, .lowSpeedTime = 1s});
    ASSERT_TRUE(Wait(*request));

    EXPECT_NE(request->Error().find("too slow"), std::string::npos) << request->Error();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(WebRequestsTest, ConflictingContentLengthsAreRefused) {
    const struct {
        const char* lengthHeaders;
        bool accepted;
    } cases[] = {
        {"Content-Length: 5\r\n", true},
        {"Content-Length: 5\r\ncontent-length: 5\r\n", true},
        {"Content-Length: 5, 5\r\n", true},
        {"Content-Length: 5\r\nContent-Length: 6\r\n", false},
        {"Content-Length: 6\r\nCONTENT-LENGTH: 5\r\n", false},
        {"Content-Length: 5, 6\r\n", false},
        {"Content-Length: 5x\r\n", false},
    };
    for (const auto& lengthCase : cases) {
        SCOPED_TRACE(lengthCase.lengthHeaders);
        const test::RawReplyServer server(std::string("HTTP/1.1 200 OK\r\n") + lengthCase.lengthHeaders + "\r\n",
                                          "hello");
        const auto request = web_.Get(server.Url());
        ASSERT_TRUE(Wait(*request));
        if (lengthCase.accepted) {
            EXPECT_EQ(request->Error(), "");
            EXPECT_EQ(request->Text(), "hello");
        } else {
            EXPECT_EQ(request->Error(), "reply with conflicting or malformed Content-Length headers");
            EXPECT_EQ(request->Text(), "");
        }
    }
}

TEST_F(WebRequestsTest, MissingPageIsAnHttpError) {
    const auto request = web_.Get(server_.Url("/GetMissions.php"));
    ASSERT_TRUE(Wait(*request));

    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Status(), 404);
}

TEST_F(WebRequestsTest, AbortEndsTheRequestAtOnce) {
    const auto running = web_.Get(server_.Url("/slow"));
    const auto waiting = web_.Get(server_.Url("/slow"));
    waiting->Abort();
    for (int frame = 0; frame < 5; ++frame) web_.Poll();
    running->Abort();

    for (const auto& request : {running, waiting}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "Aborted");
    }
    web_.Poll();
    EXPECT_EQ(web_.InFlight(), 0u);
}

TEST_F(WebRequestsTest, DestroyingTheManagerCancelsUnfinishedRequests) {
    std::shared_ptr<WebRequest> running;
    std::shared_ptr<WebRequest> waiting;
    {
        WebRequests web(1);
        running = web.Get(server_.Url("/slow"));
        waiting = web.Get(server_.Url("/slow"));
        web.Poll();
    }
    for (const auto& request : {running, waiting}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "Cancelled");
    }
}

TEST_F(WebRequestsTest, RequestsBeyondTheCapWaitTheirTurn) {
    constexpr std::size_t kCap = 2;
    WebRequests capped(kCap);
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 6; ++i) requests.push_back(capped.Get(server_.Url("/counted")));

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (capped.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        capped.Poll();
        std::this_thread::sleep_for(1ms);
    }
    for (const auto& request : requests) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Text(), "counted");
    }
    EXPECT_LE(mostConcurrentHandlers_, static_cast<int>(kCap));
}

}  // namespace
}  // namespace qv
