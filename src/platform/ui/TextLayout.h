#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/AtlasGlyph.h"
#include "platform/ui/LineBreaker.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMarkup.h"

namespace qv {

class FontChain;
class GlyphAtlas;

struct TextSettings {
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::upperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;  // shrink from fontSize down to bestFitMinSize until the text fits its box
    int bestFitMinSize = 10;
    bool operator==(const TextSettings&) const = default;
};

// A glyph quad in box units, measured from the box's top-left corner with y growing down.
struct PlacedGlyph {
    Rect quad;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int page = 0;
    bool spanColored = false;  // false: drawn in the label's colour
    Color spanColor;
};

// Lays marked text out in a box: glyph lookup through a font chain, line breaking, alignment. Glyphs are
// rasterised at the size they will cover on screen (box units times renderScale), so text stays crisp at
// any canvas scale, while positions stay in box units.
class TextLayout {
public:
    void Build(const MarkedText& text, FontChain& chain, GlyphAtlas& atlas, const TextSettings& settings,
               Vector2 boxSize, float renderScale);
    // Room for a text of that many characters on one line, so that rebuilding one that grows to it
    // (a score gaining a digit) takes nothing from the heap.
    void Reserve(std::size_t characters);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    int fontSizeUsed() const { return fontSizeUsed_; }
    float lineHeight() const { return lineHeightUnits_; }
    // Code points no face of the chain could draw, in the last build.
    int missingGlyphs() const { return missing_; }

private:
    struct Resolved {
        AtlasGlyph glyph;
        bool missing = false;
    };

    void Resolve(const MarkedText& text, FontChain& chain, GlyphAtlas& atlas, int pixelSize);
    void BreakLines(const MarkedText& text, float maxWidth, float scale);
    bool Fits(const TextSettings& settings, Vector2 boxSize) const;
    void Place(const MarkedText& text, const TextSettings& settings, Vector2 boxSize, float scale);
    float TextHeight(float lineSpacing) const;

    std::vector<Resolved> resolved_;
    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    int fontSizeUsed_ = 0;
    float lineHeight_ = 0;  // raster pixels
    float ascender_ = 0;
    float lineHeightUnits_ = 0;  // box units
    float ascenderUnits_ = 0;
    int missing_ = 0;
};

}  // namespace qv
