#include "platform/ui/LineBreaker.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Closing marks that must stay on the line of the character before them.
bool IsClosingPunctuation(char32_t c) {
    static constexpr std::array<char32_t, 16> kClosing{0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF09, 0x300D,
                                                       0x300F, 0x3011, 0x30FC, 0xFF1A, 0xFF1B, '!',    '?',    '.'};
    return std::find(kClosing.begin(), kClosing.end(), c) != kClosing.end();
}

// A break is allowed between previous and next when either is ideographic.
bool BreakBetween(char32_t previous, char32_t next) {
    // Spaces are refused here because Run records breaks at them itself. Otherwise one ideographic
    // side is enough: a break may fall between U+4E00 and 'a', but not between 'a' and 'b'.
    if (IsClosingPunctuation(next) || IsSpace(next) || IsSpace(previous)) return false;
    return LineBreaker::IsIdeographic(previous) || LineBreaker::IsIdeographic(next);
}

// Breaks at a space when the line has one, so words that the text spaces stay whole even in Chinese,
// Japanese and Korean; between ideographs only when no space is left on the line.
class ParagraphBreaker {
public:
    ParagraphBreaker(std::u32string_view text, const LineBreaker::Advance& advance, float maxWidth,
                     std::vector<TextLine>& lines)
        : text_(text), advance_(advance), maxWidth_(maxWidth), lines_(lines) {}

    void Run(std::size_t begin, std::size_t end) {
        StartLine(begin);
        std::size_t i = begin;
        while (i < end) {
            const char32_t c = text_[i];
            if (IsSpace(c)) {
                Remember(atSpace_, i, i + 1);
                x_ += advance_(i);
                ++i;
                continue;
            }
            if (i > lineBegin_ && BreakBetween(text_[i - 1], c)) Remember(betweenCharacters_, i, i);
            const float width = advance_(i);
            // A word wider than the line stays whole: it overflows, and a label that fits its text shrinks it.
            const Candidate& chosen = atSpace_.set ? atSpace_ : betweenCharacters_;
            if (maxWidth_ > 0 && x_ + width > maxWidth_ && chosen.set) {
                Emit(lineBegin_, chosen.end);
                i = chosen.next;
                while (i < end && IsSpace(text_[i])) ++i;
                StartLine(i);
                continue;
            }
            x_ += width;
            hasContent_ = true;
            ++i;
        }
        Emit(lineBegin_, end);
    }

private:
    struct Candidate {
        bool set = false;
        std::size_t end = 0;   // where the line would end
        std::size_t next = 0;  // where the next one would begin
    };

    void StartLine(std::size_t begin) {
        lineBegin_ = begin;
        x_ = 0;
        hasContent_ = false;
        atSpace_ = {};
        betweenCharacters_ = {};
    }

    // A break is remembered only once the line holds something, so a line never starts empty.
    void Remember(Candidate& candidate, std::size_t lineEnd, std::size_t nextBegin) const {
        if (hasContent_) candidate = {true, lineEnd, nextBegin};
    }

    // Drops trailing spaces and measures what is left, so they do not affect the line's width. A
    // line of spaces alone becomes empty with width 0.
    void Emit(std::size_t begin, std::size_t end) {
        while (end > begin && IsSpace(text_[end - 1])) --end;
        float width = 0;
        for (std::size_t k = begin; k < end; ++k) width += advance_(k);
        lines_.push_back({begin, end, width});
    }

    std::u32string_view text_;
    const LineBreaker::Advance& advance_;
    float maxWidth_;
    std::vector<TextLine>& lines_;
    std::size_t lineBegin_ = 0;
    float x_ = 0;
    bool hasContent_ = false;
    Candidate atSpace_;
    Candidate betweenCharacters_;
};

}  // namespace

bool LineBreaker::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||  // CJK radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);  // supplementary ideographs
}

// Appends without clearing lines. Indices refer to the whole text, not the paragraph. Empty text
// gives one empty line, and "a\n" gives [0, 1) and [2, 2).
void LineBreaker::Break(std::u32string_view text, const Advance& advance, float maxWidth,
                        std::vector<TextLine>& lines) {
    ParagraphBreaker breaker(text, advance, maxWidth, lines);
    std::size_t begin = 0;
    while (true) {
        const std::size_t feed = text.find(U'\n', begin);
        const std::size_t end = feed == std::u32string_view::npos ? text.size() : feed;
        breaker.Run(begin, end);
        if (feed == std::u32string_view::npos) break;
        begin = feed + 1;
    }
}

}  // namespace qv
