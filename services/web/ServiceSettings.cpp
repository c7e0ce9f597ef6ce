/*
 * Builds the service's settings from arguments and environment, and refuses values it could not
 * run with. One option table ties each flag and variable to the field it fills, and both parsing
 * and the usage text are made from it, so a new option needs only an entry there. Parse starts
 * from the defaults, lets ApplyOptions write through the table's pointers, then has Checked test
 * the outcome as a whole.
 */
#include "web/ServiceSettings.h"

#include "common/CommandOptions.h"

#include "web/TrustedProxies.h"

namespace qv::web {
namespace {

// Each entry points into the given settings, so that object must stay in place for as long as the
// table is used. The missions and challenge table names have no entry and therefore keep their
// defaults.
std::vector<CommandOption> Options(ServiceSettings& settings) {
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
        {"--burst-player", "QV_SERVICE_BURST_PLAYER", "score uploads a player may send at once", &settings.playerBurst},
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
        {"--public-url", "QV_SERVICE_PUBLIC_URL", "base address of share, video and picture links",
         &settings.publicUrl},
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

// Returns the first problem found, or an empty string when there is none. It sees the final
// values, so a bad one is caught whether it came from a flag or a variable.
std::string Checked(const ServiceSettings& settings) {
    if (settings.port > 65535) return "--port must be at most 65535";
    // Boards ask the store for the smaller of the client's limit and this value, so 0 would ask
    // for no rows whatever the client sent.
    if (settings.maxRows < 1) return "--max-rows must be at least 1";
    if (settings.threads < 1) return "--threads must be at least 1";
    if (settings.maxConnections < 1 || settings.maxConnectionsPerAddress < 1) {
        return "--max-connections and --max-connections-address must be at least 1";
    }
    // These are fractional seconds: 0.5 passes, while 0 would leave no time at all.
    if (settings.requestSeconds <= 0 || settings.idleSeconds <= 0) {
        return "--request-seconds and --idle-seconds must be above 0";
    }
    // The ranges are parsed here only to find a mistake at start; the result is dropped and the
    // settings keep the text.
    if (std::string error; !TrustedProxies::Parse(settings.trustedProxies, error)) return error;
    // SQLite takes an empty file name as a temporary database that is deleted on closing, so
    // scores would not outlive the process.
    if (settings.database.empty()) return "--database must not be empty";
    return {};
}

}  // namespace

// The qv:: is needed: without it the name would mean this very method, which would call itself
// forever.
ServiceSettings::Environment ServiceSettings::ProcessEnvironment() { return qv::ProcessEnvironment(); }

std::optional<ServiceSettings> ServiceSettings::Parse(const std::vector<std::string_view>& arguments,
                                                      const Environment& environment, std::string& error, bool& help) {
    ServiceSettings settings;
    error = ApplyOptions(Options(settings), arguments, environment, help);
    // Asking for help skips the checks, so the usage can be shown even beside a bad value such as
    // port 70000. The settings returned then are unchecked, and a caller has to look at help
    // before using them.
    if (error.empty() && !help) error = Checked(settings);
    if (!error.empty()) return std::nullopt;
    return settings;
}

std::string ServiceSettings::Usage() {
    // A throwaway object that gives the table's pointers something to point at; it has to live
    // until the text is built.
    ServiceSettings defaults;
    return OptionsUsage("quorvex-service", Options(defaults));
}

}  // namespace qv::web
