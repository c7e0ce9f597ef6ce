#include "app/FirstTickTimer.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "platform/device/Log.h"

namespace qv {
namespace {

// Set during static initialisation: the start when the kernel's is not to be had.
const std::chrono::steady_clock::time_point staticInitialisation = std::chrono::steady_clock::now();

// Milliseconds since the kernel started this process (field 22 of /proc/self/stat, in clock ticks since boot),
// so that loading the program and its libraries counts too; to the clock tick, 10 ms on most kernels.
std::optional<double> MillisecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces and parentheses; the fields after it follow its last ')'.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int index = 3; index < 22 && fields >> field; ++index) {}
    unsigned long long startTicks = 0;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!(fields >> startTicks) || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
}

}  // namespace

void FirstTickTimer::EndFrame() {
    if (logged_) return;
    logged_ = true;
    const std::optional<double> sinceStart = MillisecondsSinceProcessStart();
    const double figureMs =
        sinceStart ? *sinceStart
                   : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - staticInitialisation)
                         .count();
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", figureMs);
    Log::Info(
        std::string("first tick after ") + figure +
        (sinceStart ? " ms from the process's start" : " ms from static initialisation (/proc/self/stat unreadable)"));
}

}  // namespace qv
