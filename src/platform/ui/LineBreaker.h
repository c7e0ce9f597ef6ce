#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace qv {

// One laid-out line: code points [begin, end) of the text, trailing spaces excluded, and its width.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool operator==(const TextLine&) const = default;
};

// Greedy line breaking: hard breaks at '\n'; soft breaks at spaces and, for Chinese, Japanese and Korean
// ideographs and kana, between any two characters (never before closing punctuation) where the line has no
// space left to break at. Any other word is never split: one wider than the line gets a line of its own
// and overflows it.
class LineBreaker {
public:
    // The advance of the code point at an index of the text.
    using Advance = std::function<float(std::size_t)>;

    // maxWidth <= 0 breaks only at line feeds.
    static void Break(std::u32string_view text, const Advance& advance, float maxWidth, std::vector<TextLine>& lines);

    static bool IsIdeographic(char32_t c);
};

}  // namespace qv
