#pragma once

#include <enet/enet.h>

#include <string>
#include <string_view>

namespace qv {

// ENet's process-wide set-up, done once before the first host is made.
class EnetLibrary {
public:
    // False, with the reason logged, when the library cannot start.
    static bool Ready();
    // "host:port" to an ENet address; false when the host is not found or the port is not a number.
    static bool Resolve(std::string_view hostAndPort, int defaultPort, ENetAddress& address);
    static std::string Describe(const ENetAddress& address);
};

}  // namespace qv
