/*
 * Runs a table of markup strings through the parser and compares both results: the text without
 * the tags that were understood, and the colour spans laid over that text. Spans are half-open
 * ranges, so Stela, after the five characters of "free ", is 5 to 10.
 */
#include "platform/ui/TextMarkup.h"

#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace qv {
namespace {

constexpr Color kGreen = Color::Rgb(0, 128, 0);
constexpr Color kOrange = Color::Rgb(255, 165, 0);
constexpr Color kLime = Color::Rgb(0, 255, 0);

struct MarkupCase {
    const char* name;
    const char* source;
    const char* shown;
    std::vector<ColorSpan> spans;
};

TEST(TextMarkupTest, ParsesSpansAndKeepsWhatItCannotRead) {
    // Nested colours come out flat and in text order: in abc the inner lime at 1 to 2 cuts the
    // green into 0 to 1 and 2 to 3. In the last case the letters take two and three bytes, yet the
    // span is 1 to 2.
    const std::vector<MarkupCase> cases{
        {"plain", "Tap to play", "Tap to play", {}},
        {"one span", "free <color=green>Stela</color>.", "free Stela.", {{5, 10, kGreen}}},
        {"two spans",
         "<color=orange>5000</color> and <color=lime>GO</color>",
         "5000 and GO",
         {{0, 4, kOrange}, {9, 11, kLime}}},
        {"hex colour", "<color=#ff000080>x</color>y", "xy", {{0, 1, Color::Rgb(255, 0, 0, 128)}}},
        {"nested",
         "<color=green>a<color=lime>b</color>c</color>",
         "abc",
         {{0, 1, kGreen}, {1, 2, kLime}, {2, 3, kGreen}}},
        {"unclosed runs to the end", "a<color=orange>bc", "abc", {{1, 3, kOrange}}},
        {"unknown colour stays literal", "<color=mauve>x</color>", "<color=mauve>x</color>", {}},
        {"stray closing tag stays literal", "a</color>b", "a</color>b", {}},
        {"spans count code points",
         "\xD0\x96<color=lime>\xE3\x82\xBF</color>",
         "\xD0\x96\xE3\x82\xBF",
         {{1, 2, kLime}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkedText parsed = TextMarkup::Parse(c.source);
        EXPECT_EQ(Utf8::Encode(parsed.text), c.shown);
        EXPECT_EQ(parsed.spans, c.spans);
    }
}

}  // namespace
}  // namespace qv
