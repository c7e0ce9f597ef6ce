/*
 * Starts ENet once per process and converts between "host:port" text and ENet addresses.
 */
#include "platform/net/EnetLibrary.h"

#include <charconv>
#include <cstdlib>
#include <mutex>

#include "platform/device/Log.h"

namespace qv {

bool EnetLibrary::Ready() {
    // The first result is kept: after a failure later calls return false without trying again.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = enet_initialize() == 0;
        if (ready) {
            std::atexit(enet_deinitialize);
        } else {
            Log::Error("ENet could not start");
        }
    });
    return ready;
}

bool EnetLibrary::Resolve(std::string_view hostAndPort, int defaultPort, ENetAddress& address) {
    const std::size_t colon = hostAndPort.rfind(':');
    const std::string host(hostAndPort.substr(0, colon));
    int port = defaultPort;
    if (colon != std::string_view::npos) {
        // The whole remainder must be a number from 1 to 65535, so "host:" and "host:73x" fail;
        // without a colon defaultPort is used as given.
        const std::string_view digits = hostAndPort.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (error != std::errc{} || end != digits.data() + digits.size() || port < 1 || port > 65535) return false;
    }
    // A host name may need a DNS lookup, which blocks the calling thread.
    if (host.empty() || enet_address_set_host(&address, host.c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(port);
    return true;
}

std::string EnetLibrary::Describe(const ENetAddress& address) {
    char host[64] = {};
    if (enet_address_get_host_ip(&address, host, sizeof host) != 0) return "?:" + std::to_string(address.port);
    return std::string(host) + ":" + std::to_string(address.port);
}

}  // namespace qv
