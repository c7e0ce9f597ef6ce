/*
 * Writes each line with a UTC stamp and flushes at once, so it leaves the stdio buffer before
 * Write returns.
 */
#include "rooms/ConnectionLog.h"

#include <ctime>

namespace qv::rooms {

void ConnectionLog::Write(std::string_view line) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::fprintf(output_, "%s %.*s\n", stamp, static_cast<int>(line.size()), line.data());
    std::fflush(output_);
}

}  // namespace qv::rooms
