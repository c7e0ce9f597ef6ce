#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::web {

// Everything the service is told at start: each setting has a command-line flag and, below it, an environment
// variable, then a default. `QV_SERVICE_DATABASE` may hold a password, so settings are never logged whole.
struct ServiceSettings {
    std::string address = "127.0.0.1";
    int port = 8080;
    // Where the chosen port is written once listening; with port 0 this tells a caller which port it got.
    std::string portFile;
    // A SQLite file path, or a PostgreSQL connection string.
    std::string database = "quorvex-service.db";
    std::filesystem::path tasksFile = QV_SERVICE_DEFAULT_TASKS;
    std::filesystem::path bordersFile = "/usr/share/gmt-dcw/dcw-gmt.nc";
    std::vector<std::string> scoreTables = {"useQuorvex"};
    std::string missionsTable = "MissionsTazlo";
    std::string challengeTable = "ChallengeTazlo";
    double addressRate = 50;
    double addressBurst = 100;
    double playerRate = 1;
    double playerBurst = 10;
    int maxRows = 100;
    int threads = 64;
    // Socket threads; 0: one per core the process may run on.
    int ioThreads = 0;
    int maxConnections = 10'000;
    int maxConnectionsPerAddress = 256;
    double requestSeconds = 10;
    double idleSeconds = 5;
    // Address ranges of reverse proxies whose Forwarded and X-Forwarded-For headers name the client.
    std::vector<std::string> trustedProxies;
    // The social provider: the base address people reach the service at (share, video and picture addresses;
    // empty: http://address:port/), where uploaded videos go (empty: beside a SQLite file), whether the token
    // endpoint takes passwords (test accounts), and its login limits.
    std::string publicUrl;
    std::filesystem::path mediaFolder;
    bool allowPasswordGrant = false;
    double loginRateAccount = 1.0 / 60;
    double loginBurstAccount = 5;
    double loginRateAddress = 0.1;
    double loginBurstAddress = 30;

    using Environment = std::function<std::optional<std::string>(const std::string&)>;
    static Environment ProcessEnvironment();

    // The settings from `arguments` (without the program name) over `environment`; nothing, with `error` set,
    // when a value is not usable; `help` set when the usage was asked for.
    static std::optional<ServiceSettings> Parse(const std::vector<std::string_view>& arguments,
                                                const Environment& environment, std::string& error, bool& help);
    static std::string Usage();
};

}  // namespace qv::web
