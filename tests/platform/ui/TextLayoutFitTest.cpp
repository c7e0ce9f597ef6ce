/*
 * Checks how best fit and word wrapping share a box: a word too wide for it is met by a smaller
 * font and not by a split, and a caption that fits by wrapping at its spaces keeps its full size.
 * Each test lays out one caption, then reads the line count, the widest line and the size used
 * from the finished layout.
 */
#include <gtest/gtest.h>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace qv {
namespace {

TextLayout LaidOut(const char* text, const TextSettings& settings, Vector2 box) {
    TextLayout layout;
    layout.Build(TextMarkup::Parse(text), FontLibrary::Shared().FindOrDefault("Title-RU"),
                 FontLibrary::Shared().atlas(), settings, box, 1);
    return layout;
}

// Gives 0 for a layout without lines, which meets any upper bound, so tests that limit the width
// check the line count too.
float WidestLine(const TextLayout& layout) {
    float widest = 0;
    for (const TextLine& line : layout.lines()) widest = std::max(widest, line.width);
    return widest;
}

// A privacy button's caption: one word, much wider at full size than the button.
constexpr const char* kLongWord = "КОНФИДЕНЦИАЛЬНОСТЬ";

TEST(TextLayoutFitTest, BestFitShrinksAWordTooWideForAWrappingBoxInsteadOfSplittingIt) {
    const TextSettings settings{.fontSize = 30, .wrap = true, .bestFit = true, .bestFitMinSize = 10};
    const TextLayout layout = LaidOut(kLongWord, settings, {180, 80});
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_LE(WidestLine(layout), 180.5f);
    EXPECT_LT(layout.fontSizeUsed(), 30);
    EXPECT_GE(layout.fontSizeUsed(), 10);
}

// Eighteen letters in a width of 60 leave about 3.3 units each. The floor of 20 wins over the box,
// so no width is checked here.
TEST(TextLayoutFitTest, AWordTooWideEvenAtTheFloorStaysWholeAtTheFloor) {
    const TextSettings settings{.fontSize = 30, .wrap = true, .bestFit = true, .bestFitMinSize = 20};
    const TextLayout layout = LaidOut(kLongWord, settings, {60, 80});
    EXPECT_EQ(layout.lines().size(), 1u);
    EXPECT_EQ(layout.fontSizeUsed(), 20);
}

TEST(TextLayoutFitTest, BestFitKeepsTheFullSizeWhenWrappingAtSpacesIsEnough) {
    const TextSettings settings{.fontSize = 20, .wrap = true, .bestFit = true, .bestFitMinSize = 10};
    const TextLayout layout = LaidOut("ЛУЧШИЕ В СТРАНЕ", settings, {120, 80});
    EXPECT_EQ(layout.fontSizeUsed(), 20);
    EXPECT_GE(layout.lines().size(), 2u);
    EXPECT_LE(WidestLine(layout), 120.5f);
}

}  // namespace
}  // namespace qv
