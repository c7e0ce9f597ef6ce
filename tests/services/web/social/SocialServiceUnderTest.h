/*
 * Runs a real service in-process for tests and talks to it over HTTP. SocialServiceUnderTest
 * builds its stores, service and provider, binds a port and serves from a thread of its own, so a
 * test can send requests as soon as the constructor returns. TestBrowser is the client side: each
 * answer passes through Of(), which keeps the session cookie and the body, and the next request
 * and Csrf() draw on them. Time is shared between both threads through now_, which the test moves
 * with Advance().
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "platform/device/TempDirectory.h"
#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/SqliteScoreStore.h"
#include "web/WebService.h"
#include "web/social/Secrets.h"
#include "web/social/SocialProvider.h"
#include "web/social/SqlSocialStore.h"
#include "web/social/SqliteSocialDatabase.h"
#include "web/social/UrlText.h"

namespace qv::web::test {

// quorvex-service with its social provider on a free loopback port, on a SQLite file of its own, with a clock
// the test moves.
class SocialServiceUnderTest {
public:
    // Members are built in the order they are declared below, not in the order of this list. That
    // order matters: the folder exists before the settings that name paths in it, the stores
    // before the service that uses them, and the thread comes last, once routes and port are
    // ready.
    explicit SocialServiceUnderTest(ServiceSettings settings = Defaults())
        : settings_(Prepared(std::move(settings), folder_.Path())),
          scores_(settings_.database, 2),
          social_(std::make_unique<SqliteSocialDatabase>(settings_.database, 4)),
          tasks_(DailyTasks::Load(settings_.tasksFile)),
          borders_(CountryBorders::Load(settings_.bordersFile)),
          log_(std::tmpfile()),
          service_(settings_, scores_, tasks_, borders_, log_),
          provider_(social_, settings_, [this] { return now_.load(); }),
          port_(Bound()),
          thread_([this] { service_.Run(); }) {}
    // Run() has to return before the log is closed and the members go, so the server is stopped
    // and its thread joined first.
    ~SocialServiceUnderTest() {
        service_.Stop();
        thread_.join();
        std::fclose(log_);
    }
    // The clock and the thread both capture this, so the object must stay at one address; deleting
    // the copies leaves no move either.
    SocialServiceUnderTest(const SocialServiceUnderTest&) = delete;
    SocialServiceUnderTest& operator=(const SocialServiceUnderTest&) = delete;

    static ServiceSettings Defaults() {
        ServiceSettings settings;
        settings.addressRate = 0;
        settings.allowPasswordGrant = true;
        settings.loginRateAddress = 0;
        return settings;
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }
    SocialStore& Store() { return social_; }
    std::filesystem::path MediaFolder() const { return settings_.mediaFolder; }
    // Moves only the provider's clock and waits for nothing: Advance(60) on a new object makes it
    // read 1'800'000'060.
    void Advance(std::int64_t seconds) { now_ += seconds; }

private:
    // Overrides what a test must not choose, even if the caller set it: loopback address, port,
    // tasks file, database and media folder. The rest, such as the rates and the borders file,
    // stays as passed in.
    static ServiceSettings Prepared(ServiceSettings settings, const std::filesystem::path& folder) {
        settings.address = "127.0.0.1";
        settings.port = 0;
        settings.tasksFile = QV_TEST_ASSETS "/service/missions.json";
        settings.database = (folder / "service.db").string();
        settings.mediaFolder = folder / "media";
        return settings;
    }
    // Routes are added before the socket is bound. Port 0 lets the system pick a free port, so the
    // number is known only after Bind(), and the provider is then told the real one.
    int Bound() {
        provider_.AddRoutes(service_);
        const int port = service_.Bind();
        provider_.Listening(settings_.address, port);
        return port;
    }

    const qv::test::TempDirectory folder_;
    const ServiceSettings settings_;
    SqliteScoreStore scores_;
    SqlSocialStore social_;
    const DailyTasks tasks_;
    const CountryBorders borders_;
    std::FILE* log_;
    // Atomic because the test thread writes it while the server's side may read it through the
    // provider's clock.
    std::atomic<std::int64_t> now_{1'800'000'000};
    WebService service_;
    SocialProvider provider_;
    const int port_;
    std::thread thread_;
};

// A browser as far as the provider can tell: it keeps the session cookie, follows nothing by itself, and reads
// the CSRF token of the last page.
class TestBrowser {
public:
    explicit TestBrowser(int port) : client_("127.0.0.1", port) {
        client_.set_read_timeout(20);
        // A refused upload is cut off mid-body; the write after that must fail, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // What a test looks at in an answer. Status 0 means that no answer came at all.
    struct Page {
        int status = 0;
        std::string body;
        std::string location;
        std::string contentType;
    };

    Page Get(const std::string& target, const httplib::Headers& extra = {}) {
        return Of(client_.Get(target.c_str(), WithCookie(extra)));
    }
    Page Post(const std::string& target, const std::vector<std::pair<std::string, std::string>>& form) {
        return Of(
            client_.Post(target.c_str(), WithCookie({}), UrlText::Query(form), "application/x-www-form-urlencoded"));
    }
    // Sends the body as it is under the given type, for uploads and for bodies a form could not
    // produce.
    Page PostRaw(const std::string& target, const std::string& body, const std::string& type,
                 const httplib::Headers& extra = {}) {
        return Of(client_.Post(target.c_str(), WithCookie(extra), body, type.c_str()));
    }
    // The CSRF token of the last page.
    std::string Csrf() const {
        // Empty when the last page has no such field, so a form posted after it carries an empty
        // token.
        std::smatch match;
        return std::regex_search(last_, match, std::regex("name=\"csrf\" value=\"([^\"]+)\"")) ? match[1].str() : "";
    }
    void ForgetCookie() { cookie_.clear(); }
    const std::string& Cookie() const { return cookie_; }

    Page SignUp(const std::string& username, const std::string& name, const std::string& password,
                const std::string& continueTo = "/account") {
        // The form page is fetched first because Csrf() reads the token from the page just
        // received.
        Get("/signup");
        return Post("/signup", {{"csrf", Csrf()},
                                {"continue", continueTo},
                                {"username", username},
                                {"name", name},
                                {"first_name", ""},
                                {"password", password}});
    }
    Page LogIn(const std::string& username, const std::string& password, const std::string& continueTo = "/account") {
        Get("/login");
        return Post("/login",
                    {{"csrf", Csrf()}, {"continue", continueTo}, {"username", username}, {"password", password}});
    }

private:
    httplib::Headers WithCookie(httplib::Headers headers) const {
        // With no cookie held the header is left out altogether, rather than sent with an empty
        // value.
        if (!cookie_.empty()) headers.emplace("Cookie", "qv_session=" + cookie_);
        return headers;
    }
    Page Of(const httplib::Result& result) {
        // A request that failed on the way leaves the cookie and the last page as they were.
        if (!result) return {};
        const auto cookies = result->headers.equal_range("Set-Cookie");
        for (auto it = cookies.first; it != cookies.second; ++it) {
            std::smatch match;
            // The value may be empty: "qv_session=; Path=/" clears cookie_, and later requests go
            // out without a session. If several headers set it, the last one counts.
            if (std::regex_search(it->second, match, std::regex("^qv_session=([^;]*)"))) cookie_ = match[1].str();
        }
        last_ = result->body;
        return {result->status, result->body, result->get_header_value("Location"),
                result->get_header_value("Content-Type")};
    }

    httplib::Client client_;
    std::string cookie_;
    std::string last_;
};

}  // namespace qv::web::test
