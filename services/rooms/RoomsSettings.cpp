/*
 * Turns command-line arguments and environment variables into checked node settings. One option
 * table, whose entries point at the fields of a RoomsSettings object, serves both Parse, which
 * fills the fields through it, and Usage, which describes them. Parse starts from the defaults,
 * applies the options and then checks the ranges that the rest of the node relies on.
 */
#include "rooms/RoomsSettings.h"

#include "platform/net/RoomWire.h"

namespace qv::rooms {
namespace {

// The entries hold pointers into `settings`, so the table must not outlive that object.
std::vector<CommandOption> Options(RoomsSettings& settings) {
    return {
        {"--address", "QV_ROOMS_ADDRESS", "address to listen on", &settings.address},
        {"--port", "QV_ROOMS_PORT", "UDP port to listen on; 0 picks a free one", &settings.port},
        {"--port-file", "QV_ROOMS_PORT_FILE", "file to write the port to once listening", &settings.portFile},
        {"--public-address", "QV_ROOMS_PUBLIC_ADDRESS", "host:port other nodes send clients to (default: address:port)",
         &settings.publicAddress},
        {"--redis", "QV_ROOMS_REDIS", "redis://host:port shared by several nodes; none: one node alone",
         &settings.redis},
        {"--game-version", "QV_ROOMS_GAME_VERSION", "the game version accepted", &settings.gameVersion},
        {"--max-peers", "QV_ROOMS_MAX_PEERS", "connections held at once (at most 4095)", &settings.maxPeers},
        {"--send-rate", "QV_ROOMS_SEND_RATE", "object stream steps a second the clients are told", &settings.sendRate},
        {"--rate-messages", "QV_ROOMS_RATE_MESSAGES", "messages a second per connection; 0 for no limit",
         &settings.messageRate},
        {"--burst-messages", "QV_ROOMS_BURST_MESSAGES", "messages a connection may send at once",
         &settings.messageBurst},
        {"--rate-bytes", "QV_ROOMS_RATE_BYTES", "bytes a second per connection; 0 for no limit", &settings.byteRate},
        {"--burst-bytes", "QV_ROOMS_BURST_BYTES", "bytes a connection may send at once", &settings.byteBurst},
    };
}

// Returns the first problem found, or an empty string when the settings can be used.
std::string Checked(const RoomsSettings& settings) {
    if (settings.port > 65535) return "--port must be at most 65535";
    // 4095 is the most peers ENet can address on one host.
    if (settings.maxPeers < 1 || settings.maxPeers > 4095) return "--max-peers must be from 1 to 4095";
    // The upper bound also keeps the rate within the single byte that carries it in the Welcome
    // message.
    if (settings.sendRate < 1 || settings.sendRate > 100) return "--send-rate must be from 1 to 100";
    if (settings.gameVersion.empty()) return "--game-version must not be empty";
    // A burst smaller than the longest message could never let that message through, however long
    // the client waited. With a rate of 0 there is no limit, so the burst does not matter.
    if (settings.byteRate > 0 && settings.byteBurst < wire::kMaxMessageBytes) {
        return "--burst-bytes must hold the longest message (" + std::to_string(wire::kMaxMessageBytes) + " bytes)";
    }
    // Only the prefix is tested here; the host and port after it are not examined.
    if (!settings.redis.empty() && settings.redis.rfind("redis://", 0) != 0) return "--redis must be redis://host:port";
    return {};
}

}  // namespace

std::optional<RoomsSettings> RoomsSettings::Parse(const std::vector<std::string_view>& arguments,
                                                  const OptionEnvironment& environment, std::string& error,
                                                  bool& help) {
    RoomsSettings settings;
    error = ApplyOptions(Options(settings), arguments, environment, help);
    // A request for help skips the checks, so the settings returned with it may be out of range;
    // callers have to look at `help` first.
    if (error.empty() && !help) error = Checked(settings);
    if (!error.empty()) return std::nullopt;
    return settings;
}

std::string RoomsSettings::Usage() {
    RoomsSettings defaults;
    return OptionsUsage("quorvex-rooms", Options(defaults));
}

}  // namespace qv::rooms
