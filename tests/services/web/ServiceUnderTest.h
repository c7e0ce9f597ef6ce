#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/device/TempDirectory.h"
#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/SqliteScoreStore.h"
#include "web/WebService.h"

namespace qv::web::test {

// A quorvex-service on a free loopback port inside the test, on a SQLite file of its own, for settings a test
// chooses (rate limits) or when no running service was handed over.
class ServiceUnderTest {
public:
    explicit ServiceUnderTest(ServiceSettings settings)
        : settings_(PreparedSettings(std::move(settings), (folder_.Path() / "scores.db").string())),
          store_(settings_.database, 4),
          tasks_(DailyTasks::Load(settings_.tasksFile)),
          borders_(CountryBorders::Load(settings_.bordersFile)),
          log_(std::tmpfile()),
          service_(settings_, store_, tasks_, borders_, log_.get()),
          port_(service_.Bind()),
          thread_([this] { service_.Run(); }) {}
    ~ServiceUnderTest() {
        service_.Stop();
        thread_.join();
    }
    ServiceUnderTest(const ServiceUnderTest&) = delete;
    ServiceUnderTest& operator=(const ServiceUnderTest&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }
    WebService& Service() { return service_; }
    ScoreStore& Store() { return store_; }

private:
    static ServiceSettings PreparedSettings(ServiceSettings settings, std::string database) {
        settings.address = "127.0.0.1";
        settings.port = 0;
        settings.tasksFile = QV_TEST_ASSETS "/service/missions.json";
        settings.database = std::move(database);
        return settings;
    }
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // Removed after the store: WAL mode leaves "-wal" and "-shm" files beside the database.
    const qv::test::TempDirectory folder_;
    const ServiceSettings settings_;
    SqliteScoreStore store_;
    const DailyTasks tasks_;
    const CountryBorders borders_;
    std::unique_ptr<std::FILE, Close> log_;
    WebService service_;
    const int port_;
    std::thread thread_;
};

// The service started by test.sh when it handed one over, else one started here without rate limits.
inline std::string RunningServiceUrl() {
    if (const char* url = std::getenv("QV_TEST_SERVICE_URL"); url && *url) return url;
    static ServiceUnderTest local([] {
        ServiceSettings settings;
        settings.addressRate = 0;
        settings.playerRate = 0;
        return settings;
    }());
    return local.BaseUrl();
}

}  // namespace qv::web::test
