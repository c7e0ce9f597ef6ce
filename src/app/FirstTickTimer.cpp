#include "app/FirstTickTimer.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/device/Log.h"

namespace qv {
namespace {

// Set during static initialisation: the earliest moment the program's own code runs.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
}

}  // namespace

void FirstTickTimer::EndFrame() {
    if (logged_) return;
    logged_ = true;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", MillisecondsSinceStart());
    Log::Info(std::string("first tick after ") + figure + " ms");
}

}  // namespace qv
