/*
 * Strips colour tags from a string and records which ranges of the remaining text they coloured.
 * ParseInto decodes the input and scans it once, handing recognised tags to SpanBuilder and
 * copying everything else, malformed or unknown tags included, to the output as literal text. Span
 * positions index the stripped text, not the source. Parse is the same with fresh buffers, while
 * ParseInto lets callers reuse theirs.
 */
#include "platform/ui/TextMarkup.h"

#include <array>

#include "platform/ui/Utf8.h"

namespace qv {

namespace {

struct NamedColor {
    std::u32string_view name;
    Color color;
};

// The usual rich-text names; "green" is the dark web green, "lime" the bright one.
constexpr std::array kNamedColors{
    NamedColor{U"aqua", Color::Rgb(0, 255, 255)},     NamedColor{U"black", Color::Rgb(0, 0, 0)},
    NamedColor{U"blue", Color::Rgb(0, 0, 255)},       NamedColor{U"brown", Color::Rgb(165, 42, 42)},
    NamedColor{U"cyan", Color::Rgb(0, 255, 255)},     NamedColor{U"green", Color::Rgb(0, 128, 0)},
    NamedColor{U"grey", Color::Rgb(128, 128, 128)},   NamedColor{U"gray", Color::Rgb(128, 128, 128)},
    NamedColor{U"lime", Color::Rgb(0, 255, 0)},       NamedColor{U"magenta", Color::Rgb(255, 0, 255)},
    NamedColor{U"maroon", Color::Rgb(128, 0, 0)},     NamedColor{U"navy", Color::Rgb(0, 0, 128)},
    NamedColor{U"olive", Color::Rgb(128, 128, 0)},    NamedColor{U"orange", Color::Rgb(255, 165, 0)},
    NamedColor{U"purple", Color::Rgb(128, 0, 128)},   NamedColor{U"red", Color::Rgb(255, 0, 0)},
    NamedColor{U"silver", Color::Rgb(192, 192, 192)}, NamedColor{U"teal", Color::Rgb(0, 128, 128)},
    NamedColor{U"white", Color::Rgb(255, 255, 255)},  NamedColor{U"yellow", Color::Rgb(255, 255, 0)},
};

constexpr std::u32string_view kOpenPrefix = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// Folds ASCII letters only, which is enough for the tag and colour names compared here.
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool EqualsIgnoreCase(std::u32string_view a, std::u32string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::u32string_view text, std::u32string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Builds the output while tracking the stack of open colours.
class SpanBuilder {
public:
    explicit SpanBuilder(MarkedText& out) : out_(out) {}

    void Push(Color color) {
        // The run so far must be closed with the old colour before the stack changes.
        CloseRun();
        stack_.push_back(color);
    }
    bool Pop() {
        // Tells the caller that no colour is open, so a stray closing tag stays visible as text.
        if (stack_.empty()) return false;
        CloseRun();
        stack_.pop_back();
        return true;
    }
    void Finish() { CloseRun(); }

private:
    void CloseRun() {
        const std::size_t end = out_.text.size();
        // Each run takes the innermost colour, so nested tags give flat, ordered spans:
        // "a<color=red>b<color=blue>c</color>d</color>" becomes "abcd" with red [1, 2), blue [2,
        // 3) and red [3, 4). Adjacent tags leave empty runs, which are skipped.
        if (!stack_.empty() && end > runBegin_) out_.spans.push_back({runBegin_, end, stack_.back()});
        runBegin_ = end;
    }

    MarkedText& out_;
    std::vector<Color> stack_;
    std::size_t runBegin_ = 0;
};

}  // namespace

std::optional<Color> TextMarkup::ParseColor(std::u32string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value.substr(1));
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.name)) return named.color;
    }
    return std::nullopt;
}

MarkedText TextMarkup::Parse(std::string_view utf8) {
    MarkedText out;
    std::u32string decoded;
    ParseInto(utf8, out, decoded);
    return out;
}

void TextMarkup::ParseInto(std::string_view utf8, MarkedText& out, std::u32string& decoded) {
    decoded.clear();
    Utf8::DecodeAppend(utf8, decoded);
    const std::u32string_view view = decoded;
    out.text.clear();
    out.spans.clear();
    // Tags only shorten the text, so this is enough room and the loop never reallocates.
    out.text.reserve(decoded.size());
    SpanBuilder spans(out);
    std::size_t index = 0;
    while (index < view.size()) {
        const std::u32string_view rest = view.substr(index);
        // Pop changes the stack, so it must come last, after the tag has been matched.
        if (rest.front() == '<' && StartsWithIgnoreCase(rest, kClose) && spans.Pop()) {
            index += kClose.size();
            continue;
        }
        if (rest.front() == '<' && StartsWithIgnoreCase(rest, kOpenPrefix)) {
            const std::size_t close = rest.find('>');
            if (close != std::u32string_view::npos) {
                const auto color = ParseColor(rest.substr(kOpenPrefix.size(), close - kOpenPrefix.size()));
                if (color) {
                    spans.Push(*color);
                    // The position of '>' is relative to rest, so adding it and one lands just
                    // behind the tag.
                    index += close + 1;
                    continue;
                }
            }
        }
        // A rejected tag loses just its '<' to this step and the scan resumes right after it. With
        // pink not in the table, "<color=pink>x" comes out unchanged.
        out.text.push_back(rest.front());
        ++index;
    }
    // Colours left open at the end of the input reach to the end of the text.
    spans.Finish();
}

}  // namespace qv
