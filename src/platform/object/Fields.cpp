/*
 * Turns a range of allowed numbers into a short English phrase.
 */
#include "platform/object/Fields.h"

#include <cmath>
#include <sstream>

namespace qv {
namespace {

std::string FormatBound(double bound) {
    std::ostringstream text;
    // Whole bounds print in full, where the stream would show 1000000 as 1e+06; the limit keeps
    // the cast within long long.
    if (std::floor(bound) == bound && std::abs(bound) < 1e15) text << static_cast<long long>(bound);
    else text << bound;
    return text.str();
}

}  // namespace

std::string FieldRange::Describe() const {
    if (max == kUnbounded) return (minIncluded ? "at least " : "above ") + FormatBound(min);
    if (min == -kUnbounded) return "at most " + FormatBound(max);
    return (minIncluded ? "from " : "above ") + FormatBound(min) + " to " + FormatBound(max);
}

}  // namespace qv
