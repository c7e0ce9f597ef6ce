#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CommandOptions.h"

namespace qv::rooms {

// Everything a node is told at start: each setting has a flag and, below it, an environment variable, then a
// default. `QV_ROOMS_REDIS` may hold a password, so settings are never logged whole.
struct RoomsSettings {
    std::string address = "127.0.0.1";
    int port = 7355;
    // Where the chosen port is written once listening; with port 0 this tells a caller which port it got.
    std::string portFile;
    // "host:port" that clients of other nodes are sent to; empty: address:port.
    std::string publicAddress;
    // "redis://host:port" shared by the nodes of one service; empty: this node alone, its directory in memory.
    std::string redis;
    std::string gameVersion = "v1.0";
    int maxPeers = 4000;
    int sendRate = 20;
    double messageRate = 200;
    double messageBurst = 400;
    double byteRate = 256 * 1024;
    double byteBurst = 512 * 1024;

    static std::optional<RoomsSettings> Parse(const std::vector<std::string_view>& arguments,
                                              const OptionEnvironment& environment, std::string& error, bool& help);
    static std::string Usage();
};

}  // namespace qv::rooms
