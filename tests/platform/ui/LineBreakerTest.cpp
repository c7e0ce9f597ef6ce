/*
 * Runs LineBreaker over a table of texts and compares the resulting lines. Each UTF-8 text is
 * decoded to code points, broken with a fixed character width, and the returned ranges are cut out
 * and encoded again for comparison. Words in alphabetic scripts stay whole even when too wide,
 * while ideographic text may break between characters.
 */
#include "platform/ui/LineBreaker.h"

#include <gtest/gtest.h>

#include "platform/ui/Utf8.h"

namespace qv {
namespace {

struct WrapCase {
    const char* name;
    const char* text;
    float maxWidth;
    std::vector<const char*> lines;
};

// Every character is 10 units wide, so widths read as character counts.
TEST(LineBreakerTest, BreaksAtSpacesFeedsAndBetweenIdeographsButNeverInsideAWord) {
    // At width 100 ten characters fit: "Tap to play" needs 110, so the line ends after "to", and
    // the space at the break belongs to neither line. The spaced Japanese text is 6 + 1 + 4
    // characters, 110 against 80, and splits at its space into 60 and 40. In the closing mark case
    // two characters would fit in 20, but the mark may not start a line, so the character before
    // it moves down too.
    const std::vector<WrapCase> cases{
        {"fits", "Tap to play", 200, {"Tap to play"}},
        {"breaks at the last space that fits", "Tap to play now", 100, {"Tap to", "play now"}},
        {"a word longer than the line stays whole", "abcdefghij kl", 40, {"abcdefghij", "kl"}},
        {"a long word after a short one gets its own line", "ab abcdefghij", 40, {"ab", "abcdefghij"}},
        {"Cyrillic words stay whole",
         "\xD0\x9A\xD0\x9E\xD0\x9D\xD0\xA4\xD0\x98\xD0\x94 \xD0\x94\xD0\x90",
         30,
         {"\xD0\x9A\xD0\x9E\xD0\x9D\xD0\xA4\xD0\x98\xD0\x94", "\xD0\x94\xD0\x90"}},
        {"line feeds always break", "one\ntwo three", 200, {"one", "two three"}},
        {"no wrapping without a width", "a long line stays", 0, {"a long line stays"}},
        {"CJK breaks between characters",
         "\xE7\x82\xB9\xE5\x87\xBB\xE5\xBC\x80\xE5\xA7\x8B\xE6\xB8\xB8",
         30,
         {"\xE7\x82\xB9\xE5\x87\xBB\xE5\xBC\x80", "\xE5\xA7\x8B\xE6\xB8\xB8"}},
        {"spaced Japanese breaks at its space, not inside a word",
         "\xE3\x83\x97\xE3\x83\xA9\xE3\x82\xA4\xE3\x83\x90\xE3\x82\xB7\xE3\x83\xBC "
         "\xE3\x83\x9D\xE3\x83\xAA\xE3\x82\xB7\xE3\x83\xBC",
         80,
         {"\xE3\x83\x97\xE3\x83\xA9\xE3\x82\xA4\xE3\x83\x90\xE3\x82\xB7\xE3\x83\xBC",
          "\xE3\x83\x9D\xE3\x83\xAA\xE3\x82\xB7\xE3\x83\xBC"}},
        {"a spaced ideographic word wider than the line breaks between its characters",
         "\xE7\x82\xB9\xE5\x87\xBB \xE5\xBC\x80\xE5\xA7\x8B\xE6\xB8\xB8\xE6\x88\x8F\xE5\xBC\x80\xE5\xA7\x8B",
         40,
         {"\xE7\x82\xB9\xE5\x87\xBB", "\xE5\xBC\x80\xE5\xA7\x8B\xE6\xB8\xB8\xE6\x88\x8F", "\xE5\xBC\x80\xE5\xA7\x8B"}},
        {"no break before a closing mark",
         "\xE7\x82\xB9\xE5\x87\xBB\xE3\x80\x82",
         20,
         {"\xE7\x82\xB9", "\xE5\x87\xBB\xE3\x80\x82"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u32string text = Utf8::Decode(c.text);
        std::vector<TextLine> lines;
        LineBreaker::Break(
            text, [](std::size_t) { return 10.0f; }, c.maxWidth, lines);
        // Must stop on a mismatch, since the loop indexes c.lines by the same i.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // begin and end form a half-open range counted in code points of the decoded text, not
            // in UTF-8 bytes.
            const std::u32string shown = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
            EXPECT_EQ(Utf8::Encode(shown), c.lines[i]);
            // The width covers the shown characters alone; a space dropped at the break adds
            // nothing.
            EXPECT_FLOAT_EQ(lines[i].width, 10.0f * static_cast<float>(shown.size()));
            // Reached by words such as "abcdefghij", 100 wide against 40. A maxWidth of 0 means no
            // wrapping, so those lines are left out.
            if (c.maxWidth > 0 && lines[i].width > c.maxWidth) {
                EXPECT_EQ(shown.find(U' '), std::u32string::npos) << "only a single word may be wider than the line";
            }
        }
    }
}

}  // namespace
}  // namespace qv
