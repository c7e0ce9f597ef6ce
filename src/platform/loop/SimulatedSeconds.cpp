/*
 * Turns text into a bounded number of seconds, refusing a value out of range instead of clamping
 * it.
 */
#include "platform/loop/SimulatedSeconds.h"

#include <charconv>
#include <cmath>

namespace qv {

std::optional<double> SimulatedSeconds::Parse(std::string_view text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, seconds);
    // The pointer check refuses trailing text: "5s" yields 5 but stops before the s.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaximum) return std::nullopt;
    return seconds;
}

std::string SimulatedSeconds::Expected() {
    return "a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaximum));
}

}  // namespace qv
