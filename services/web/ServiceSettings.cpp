#include "web/ServiceSettings.h"

#include <charconv>
#include <cstdlib>
#include <variant>

#include "web/TrustedProxies.h"

namespace qv::web {
namespace {

using Target = std::variant<std::string*, int*, double*, std::filesystem::path*, std::vector<std::string>*, bool*>;

struct Option {
    std::string_view flag;
    const char* variable;
    std::string_view help;
    Target target;
};

std::vector<Option> Options(ServiceSettings& settings) {
    return {
        {"--address", "QV_SERVICE_ADDRESS", "address to listen on", &settings.address},
        {"--port", "QV_SERVICE_PORT", "port to listen on; 0 picks a free one", &settings.port},
        {"--port-file", "QV_SERVICE_PORT_FILE", "file to write the port to once listening", &settings.portFile},
        {"--database", "QV_SERVICE_DATABASE", "SQLite file, or PostgreSQL connection string", &settings.database},
        {"--tasks", "QV_SERVICE_TASKS", "JSON file of the daily missions and challenges", &settings.tasksFile},
        {"--borders", "QV_SERVICE_BORDERS", "netCDF file of the country borders", &settings.bordersFile},
        {"--tables", "QV_SERVICE_TABLES", "score tables accepted, comma-separated", &settings.scoreTables},
        {"--rate-address", "QV_SERVICE_RATE_ADDRESS", "requests a second per peer address; 0 for no limit",
         &settings.addressRate},
        {"--burst-address", "QV_SERVICE_BURST_ADDRESS", "requests a peer address may send at once",
         &settings.addressBurst},
        {"--rate-player", "QV_SERVICE_RATE_PLAYER", "score uploads a second per player; 0 for no limit",
         &settings.playerRate},
        {"--burst-player", "QV_SERVICE_BURST_PLAYER", "score uploads a player may send at once",
         &settings.playerBurst},
        {"--max-rows", "QV_SERVICE_MAX_ROWS", "most rows a board reply holds", &settings.maxRows},
        {"--threads", "QV_SERVICE_THREADS", "threads running requests (and waiting for storage)", &settings.threads},
        {"--io-threads", "QV_SERVICE_IO_THREADS", "socket threads; 0 for one per core", &settings.ioThreads},
        {"--max-connections", "QV_SERVICE_MAX_CONNECTIONS", "open connections in all", &settings.maxConnections},
        {"--max-connections-address", "QV_SERVICE_MAX_CONNECTIONS_ADDRESS", "open connections per peer address",
         &settings.maxConnectionsPerAddress},
        {"--request-seconds", "QV_SERVICE_REQUEST_SECONDS", "time to send a request's head and body, or read its reply",
         &settings.requestSeconds},
        {"--idle-seconds", "QV_SERVICE_IDLE_SECONDS", "time a kept-alive connection may wait for its next request",
         &settings.idleSeconds},
        {"--trusted-proxy", "QV_SERVICE_TRUSTED_PROXIES",
         "address ranges (CIDR, comma-separated) of proxies whose X-Forwarded-For or Forwarded is believed",
         &settings.trustedProxies},
        {"--public-url", "QV_SERVICE_PUBLIC_URL", "base address of share, video and picture links", &settings.publicUrl},
        {"--media", "QV_SERVICE_MEDIA", "folder of uploaded videos", &settings.mediaFolder},
        {"--allow-password-grant", "QV_SERVICE_ALLOW_PASSWORD_GRANT",
         "let the token endpoint take passwords (test accounts; no value, or 1 in the variable)",
         &settings.allowPasswordGrant},
        {"--rate-login-account", "QV_SERVICE_RATE_LOGIN_ACCOUNT", "login attempts a second per account",
         &settings.loginRateAccount},
        {"--burst-login-account", "QV_SERVICE_BURST_LOGIN_ACCOUNT", "login attempts an account may take at once",
         &settings.loginBurstAccount},
        {"--rate-login-address", "QV_SERVICE_RATE_LOGIN_ADDRESS", "login attempts a second per address",
         &settings.loginRateAddress},
        {"--burst-login-address", "QV_SERVICE_BURST_LOGIN_ADDRESS", "login attempts an address may take at once",
         &settings.loginBurstAddress},
    };
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::vector<std::string> CommaList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (const std::string_view item = text.substr(0, comma); !item.empty()) items.emplace_back(item);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return items;
}

bool Assign(const Target& target, std::string_view value) {
    struct Visitor {
        std::string_view value;
        bool operator()(std::string* text) const { return *text = value, true; }
        bool operator()(std::filesystem::path* path) const { return *path = value, !value.empty(); }
        bool operator()(int* number) const { return ParseNumber(value, *number) && *number >= 0; }
        bool operator()(double* number) const { return ParseNumber(value, *number) && *number >= 0; }
        bool operator()(std::vector<std::string>* list) const { return *list = CommaList(value), !list->empty(); }
        bool operator()(bool* flag) const { return *flag = value == "1", value == "1" || value == "0"; }
    };
    return std::visit(Visitor{value}, target);
}

std::string Checked(const ServiceSettings& settings) {
    if (settings.port > 65535) return "--port must be at most 65535";
    if (settings.maxRows < 1) return "--max-rows must be at least 1";
    if (settings.threads < 1) return "--threads must be at least 1";
    if (settings.maxConnections < 1 || settings.maxConnectionsPerAddress < 1) {
        return "--max-connections and --max-connections-address must be at least 1";
    }
    if (settings.requestSeconds <= 0 || settings.idleSeconds <= 0) {
        return "--request-seconds and --idle-seconds must be above 0";
    }
    if (std::string error; !TrustedProxies::Parse(settings.trustedProxies, error)) return error;
    if (settings.database.empty()) return "--database must not be empty";
    return {};
}

}  // namespace

ServiceSettings::Environment ServiceSettings::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::optional<ServiceSettings> ServiceSettings::Parse(const std::vector<std::string_view>& arguments,
                                                      const Environment& environment, std::string& error,
                                                      bool& help) {
    ServiceSettings settings;
    const std::vector<Option> options = Options(settings);
    for (const Option& option : options) {
        const std::optional<std::string> value = environment(option.variable);
        if (value && !Assign(option.target, *value)) {
            error = std::string(option.variable) + " has an unusable value";
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            help = true;
            return settings;
        }
        const Option* option = nullptr;
        for (const Option& candidate : options) {
            if (candidate.flag == arguments[i]) option = &candidate;
        }
        if (!option) {
            error = "unknown option " + std::string(arguments[i]);
            return std::nullopt;
        }
        if (std::holds_alternative<bool*>(option->target)) {
            *std::get<bool*>(option->target) = true;
            continue;
        }
        if (i + 1 == arguments.size() || !Assign(option->target, arguments[++i])) {
            error = std::string(option->flag) + " needs a usable value";
            return std::nullopt;
        }
    }
    error = Checked(settings);
    if (!error.empty()) return std::nullopt;
    return settings;
}

std::string ServiceSettings::Usage() {
    ServiceSettings defaults;
    std::string usage = "usage: quorvex-service [option value]...\n";
    for (const Option& option : Options(defaults)) {
        usage += "  " + std::string(option.flag) + " (" + option.variable + "): " + std::string(option.help) + "\n";
    }
    return usage;
}

}  // namespace qv::web
