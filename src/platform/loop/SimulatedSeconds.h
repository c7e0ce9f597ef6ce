#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A span of simulated time as `--seconds` and `wait` take it: a finite number from 0 to a day. Anything
// else (inf, nan, 1e30) is a typo or hostile input, never a run anyone means to wait for.
class SimulatedSeconds {
public:
    static constexpr double kMaximum = 24.0 * 60 * 60;

    // The seconds written in text, or nothing when text is not such a number.
    static std::optional<double> Parse(std::string_view text);
    // What Parse accepts, for error messages: "a number of seconds from 0 to 86400".
    static std::string Expected();
};

}  // namespace qv
