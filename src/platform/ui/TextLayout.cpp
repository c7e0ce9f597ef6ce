/*
 * Turns marked text into glyph quads in three passes over buffers the object keeps between builds:
 * Resolve looks up a glyph for each code point, BreakLines groups the code points into lines, and
 * Place positions the glyphs. Entry i of resolved_ belongs to code point i, which is how lines and
 * colour spans find their glyphs. Each pass reads what the one before left, so they run in that
 * order on the same text. With best fit, Build repeats the first two at several sizes and places
 * once.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontChain.h"
#include "platform/ui/GlyphAtlas.h"

namespace qv {

namespace {

constexpr int kMaxPixelSize = 256;
// Box units a text may overshoot and still fit: 100.4 wide passes in a box of 100.
constexpr float kFitSlack = 0.5f;

bool IsInvisible(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

void TextLayout::Reserve(std::size_t characters) {
    resolved_.reserve(characters);
    glyphs_.reserve(characters);
}

void TextLayout::Build(const MarkedText& text, FontChain& chain, GlyphAtlas& atlas, const TextSettings& settings,
                       Vector2 boxSize, float renderScale) {
    // Later steps divide by the scale, so zero or less must not reach them.
    renderScale = std::max(renderScale, 0.01f);
    const float maxWidth = settings.wrap ? boxSize.x : 0;
    const auto layoutAt = [&](int size) {
        // Size 24 at scale 1.5 is rasterised at 36 pixels.
        const int pixelSize = std::clamp(static_cast<int>(std::lround(size * renderScale)), 1, kMaxPixelSize);
        Resolve(text, chain, atlas, pixelSize);
        BreakLines(text, maxWidth, renderScale);
    };
    int size = std::max(1, settings.fontSize);
    if (settings.bestFit) {
        int low = std::clamp(settings.bestFitMinSize, 1, size);
        int high = size;
        while (low < high) {  // the largest size that fits, or the minimum when none does
            // Rounds up so the range always shrinks: from 10 and 11 the middle is 11, while
            // rounding down would give 10 again and never end if it fits.
            const int middle = (low + high + 1) / 2;
            layoutAt(middle);
            if (Fits(settings, boxSize)) low = middle;
            else high = middle - 1;
        }
        size = low;
    }
    // The last size tried may not be the chosen one, so glyphs and lines are rebuilt before
    // placing.
    layoutAt(size);
    fontSizeUsed_ = size;
    Place(text, settings, boxSize, renderScale);
}

void TextLayout::Resolve(const MarkedText& text, FontChain& chain, GlyphAtlas& atlas, int pixelSize) {
    resolved_.clear();
    missing_ = 0;
    FontFace* primary = chain.Primary();
    // Line metrics come from the primary face alone, whichever faces supply the glyphs.
    const FontMetrics metrics = primary != nullptr ? primary->Metrics(pixelSize) : FontMetrics{};
    lineHeight_ = metrics.lineHeight;
    ascender_ = metrics.ascender;
    for (const char32_t c : text.text) {
        Resolved entry;
        // Control characters keep an empty entry, so indices stay in step with the text, and do
        // not count as missing.
        if (!IsInvisible(c)) {
            const GlyphRef ref = chain.Resolve(c);
            entry.missing = ref.glyphIndex == 0;
            if (ref.face != nullptr) entry.glyph = atlas.Find(*ref.face, ref.glyphIndex, pixelSize);
        }
        missing_ += entry.missing ? 1 : 0;
        resolved_.push_back(entry);
    }
}

void TextLayout::BreakLines(const MarkedText& text, float maxWidth, float scale) {
    lines_.clear();
    // Advances are in raster pixels: 18 at scale 1.5 is 12 box units.
    const LineBreaker::Advance advance = [&](std::size_t index) { return resolved_[index].glyph.advance / scale; };
    LineBreaker::Break(text.text, advance, maxWidth, lines_);
    // Line height and ascender come in raster pixels; keep them in box units from here on.
    lineHeightUnits_ = lineHeight_ / scale;
    ascenderUnits_ = ascender_ / scale;
}

float TextLayout::TextHeight(float lineSpacing) const {
    if (lines_.empty()) return 0;
    // Spacing applies between lines only: three lines of height 30 at spacing 1.5 take 30 * (1.5 *
    // 2 + 1) = 120.
    return lineHeightUnits_ * (lineSpacing * static_cast<float>(lines_.size() - 1) + 1);
}

bool TextLayout::Fits(const TextSettings& settings, Vector2 boxSize) const {
    if (TextHeight(settings.lineSpacing) > boxSize.y + kFitSlack) return false;
    // Wrapped lines can still be too wide: a word is never split.
    return std::all_of(lines_.begin(), lines_.end(),
                       [&](const TextLine& line) { return line.width <= boxSize.x + kFitSlack; });
}

void TextLayout::Place(const MarkedText& text, const TextSettings& settings, Vector2 boxSize, float scale) {
    glyphs_.clear();
    // Relies on the order of TextAnchor: middleRight is 5, so row 1, column 2.
    const int row = static_cast<int>(settings.alignment) / 3;
    const int column = static_cast<int>(settings.alignment) % 3;
    // Negative when the text is too tall; centred text then spills equally past top and bottom.
    const float freeHeight = boxSize.y - TextHeight(settings.lineSpacing);
    const float top = row == 0 ? 0 : (row == 1 ? freeHeight * 0.5f : freeHeight);
    // Moves only forward across all lines, which needs the spans in text order.
    auto span = text.spans.begin();
    for (std::size_t lineIndex = 0; lineIndex < lines_.size(); ++lineIndex) {
        const TextLine& line = lines_[lineIndex];
        const float freeWidth = boxSize.x - line.width;
        const float left = column == 0 ? 0 : (column == 1 ? freeWidth * 0.5f : freeWidth);
        const float baseline =
            top + ascenderUnits_ + lineHeightUnits_ * settings.lineSpacing * static_cast<float>(lineIndex);
        float pen = 0;  // raster pixels, snapped so every glyph starts on a whole pixel
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const AtlasGlyph& glyph = resolved_[i].glyph;
            while (span != text.spans.end() && span->end <= i) ++span;
            // A glyph without an atlas page draws nothing but still moves the pen.
            if (glyph.page >= 0) {
                PlacedGlyph placed;
                // Only the drawn position is rounded, not the running pen, so rounding errors do
                // not add up along the line.
                placed.quad = {left + (std::round(pen) + static_cast<float>(glyph.left)) / scale,
                               baseline - static_cast<float>(glyph.top) / scale,
                               static_cast<float>(glyph.width) / scale, static_cast<float>(glyph.height) / scale};
                placed.u0 = glyph.u0, placed.v0 = glyph.v0, placed.u1 = glyph.u1, placed.v1 = glyph.v1;
                placed.page = glyph.page;
                // The cursor is at the first span ending after i, which may not have begun yet.
                placed.spanColored = span != text.spans.end() && span->begin <= i;
                if (placed.spanColored) placed.spanColor = span->color;
                glyphs_.push_back(placed);
            }
            pen += glyph.advance;
        }
    }
}

}  // namespace qv
