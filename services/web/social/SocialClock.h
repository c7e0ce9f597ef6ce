#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace qv::web {

// Seconds since the epoch; tests give their own to pass expiries.
using SocialClock = std::function<std::int64_t()>;

inline std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace qv::web
