#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace qv {

// A run of code points [begin, end) drawn in a colour other than the label's own.
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
    bool operator==(const ColorSpan&) const = default;
};

// Text with its markup tags removed and the colour spans they described.
struct MarkedText {
    std::u32string text;
    std::vector<ColorSpan> spans;  // ordered, non-overlapping; an inner span splits its outer one
};

// The colour markup of labels: <color=green>...</color>, <color=#rrggbb> or #rrggbbaa, nested spans.
// A tag that cannot be read (an unknown colour, a stray closing tag) stays in the text as written, so a
// typo shows on screen instead of swallowing words; a span left open runs to the end of the text.
class TextMarkup {
public:
    static MarkedText Parse(std::string_view utf8);
    // Parse into out, reusing its storage and decoded's: a label whose text changes every frame (a score)
    // allocates nothing once its buffers have grown.
    static void ParseInto(std::string_view utf8, MarkedText& out, std::u32string& decoded);
    // A colour name ("green", "orange", "lime", ...) or "#rrggbb" / "#rrggbbaa".
    static std::optional<Color> ParseColor(std::u32string_view value);
};

}  // namespace qv
