/*
 * These tests add an upload route to the service and check that its larger body limit, its body
 * file and its reply headers work without loosening the limits of other routes. The route's
 * handler copies what it sees into UploadRoute, and the test compares that copy once the reply is
 * in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RawConnection.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kUploadLimit = 2 * 1024 * 1024;

// A route of the kind larger uploads need: multipart bodies up to 2 MiB, written to a file as they arrive.
struct UploadRoute {
    // The content has to be copied during the handler, because the body file is removed
    // afterwards.
    std::string received;
    std::filesystem::path fileSeen;
    std::string mediaType;

    // The handler keeps a pointer to this object, so the UploadRoute must outlive the service. The
    // test declares it first, which makes it the last to be destroyed.
    void AddTo(WebService& service) {
        service.AddRoute({.method = "POST",
                          .path = "/upload/",
                          .prefix = true,
                          .maxBodyBytes = kUploadLimit,
                          .bodyToFile = true,
                          .bodyTypes = {Route::kMultipartType},
                          .handler = [this](const HttpRequest& request, HttpReply& reply) {
                              fileSeen = request.bodyFile;
                              mediaType = request.MediaType();
                              std::ostringstream content;
                              content << std::ifstream(request.bodyFile, std::ios::binary).rdbuf();
                              received = content.str();
                              reply.status = 303;
                              // Seven characters drop "/upload" and keep the slash, so
                              // "/upload/avatar-7" becomes "/done/avatar-7". It also shows that
                              // the handler of a prefix route gets the whole path.
                              reply.SetHeader("Location", "/done" + request.path.substr(7));
                              reply.AddHeader("Set-Cookie", "a=1; HttpOnly");
                              // A second cookie must be added beside the first, not replace it;
                              // the test looks for both lines in the reply.
                              reply.AddHeader("Set-Cookie", "b=2; Secure");
                              reply.body = "stored";
                          }});
    }
};

std::string MultipartPost(const std::string& path, const std::string& body, const std::string& extra = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: q\r\nContent-Type: multipart/form-data; boundary=x\r\n" + extra +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

ServiceSettings NoLimits() {
    ServiceSettings settings;
    settings.addressRate = 0;
    settings.playerRate = 0;
    return settings;
}

TEST(RouteBodyTest, ARouteTakesLargeBodiesAsFilesUpToItsOwnLimit) {
    UploadRoute route;
    ServiceUnderTest service(NoLimits(), [&](WebService& web) { route.AddTo(web); });
    const std::string body =
        "--x\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\n" + std::string(1'500'000, 'v') + "\r\n--x--\r\n";
    {
        RawConnection connection(service.Port());
        // The way curl sends a large body: it waits for the go-ahead first.
        const std::string head = MultipartPost("/upload/avatar-7", body, "Expect: 100-continue\r\n");
        // The text holds the whole request. It is split after the blank line, so the body can be
        // held back until the go-ahead arrives.
        const std::size_t headEnd = head.find("\r\n\r\n") + 4;
        ASSERT_TRUE(connection.Send(head.substr(0, headEnd)));
        const std::string goAhead =
            connection.Receive(2s, [](const std::string& text) { return text.find("\r\n\r\n") != std::string::npos; });
        ASSERT_TRUE(goAhead.starts_with("HTTP/1.1 100 Continue\r\n")) << goAhead;
        ASSERT_TRUE(connection.Send(head.substr(headEnd)));
        const std::string reply = connection.ReceiveReplies(1, 5s);
        // RawConnection keeps all it has received, so this text still begins with the 100 reply.
        // StatusOf would read that status, hence the search for 303.
        EXPECT_NE(reply.find("HTTP/1.1 303"), std::string::npos) << reply;
        EXPECT_NE(reply.find("Location: /done/avatar-7\r\n"), std::string::npos) << reply;
        EXPECT_NE(reply.find("Set-Cookie: a=1; HttpOnly\r\n"), std::string::npos) << reply;
        EXPECT_NE(reply.find("Set-Cookie: b=2; Secure\r\n"), std::string::npos) << reply;
    }
    EXPECT_EQ(route.received, body);
    EXPECT_EQ(route.mediaType, "multipart/form-data");
    EXPECT_FALSE(std::filesystem::exists(route.fileSeen)) << "the file goes once the handler is done";

    RawConnection tooLarge(service.Port());
    // One byte over the limit, announced in Content-Length. The result of Send is ignored because
    // the server may refuse and close before it has taken the whole body.
    tooLarge.Send(MultipartPost("/upload/video", std::string(kUploadLimit + 1, 'v')));
    EXPECT_EQ(RawConnection::StatusOf(tooLarge.ReceiveReplies(1, 2s)), 413);
    RawConnection chunkedTooLarge(service.Port());
    chunkedTooLarge.Send(
        "POST /upload/video HTTP/1.1\r\nHost: q\r\nContent-Type: multipart/form-data; boundary=x\r\n"
        "Transfer-Encoding: chunked\r\n\r\n");
    std::string reply;
    // A chunked body announces no total, so the server has to count as it reads. 512 chunks of
    // 4096 bytes are exactly 2 MiB and the 513th goes over, so 600 chunks are enough to force the
    // refusal.
    for (int chunk = 0; chunk < 600 && RawConnection::CompleteReplies(reply) == 0; ++chunk) {
        if (!chunkedTooLarge.Send("1000\r\n" + std::string(4096, 'v') + "\r\n")) break;
        // A short look every 64 chunks lets the loop stop soon after the refusal. What it reads
        // stays in the connection, so the final ReceiveReplies still sees it.
        if (chunk % 64 == 0) reply = chunkedTooLarge.Receive(1ms, [](const std::string&) { return false; });
    }
    EXPECT_EQ(RawConnection::StatusOf(chunkedTooLarge.ReceiveReplies(1, 2s)), 413);
    // The game's own requests keep their 8 KiB.
    RawConnection form(service.Port());
    // 9000 bytes are over 8192 but far below the upload limit, so a 413 shows that the route's
    // allowance applies to that route alone.
    form.Send(
        "POST /GetMissions.php HTTP/1.1\r\nHost: q\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 9000\r\n\r\n" +
        std::string(9000, 'a'));
    EXPECT_EQ(RawConnection::StatusOf(form.ReceiveReplies(1, 2s)), 413);
}

}  // namespace
}  // namespace qv::web::test
