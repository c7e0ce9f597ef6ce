#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/image/Image.h"
#include "platform/ui/AtlasGlyph.h"

namespace qv {

class FontFace;

// One texture of the atlas: white pixels whose alpha is the glyph coverage, so the vertex colour tints them.
struct AtlasPage {
    Image image;
    std::uint64_t version = 1;  // bumped whenever pixels are added
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

// Glyphs rasterised on demand into shelf-packed pages. When every page is full the atlas starts over and
// its generation changes, which tells cached text layouts that their texture coordinates are stale.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    AtlasGlyph Find(FontFace& face, std::uint32_t glyphIndex, int pixelSize);

    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return pages_; }
    std::uint64_t generation() const { return generation_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    AtlasGlyph Rasterise(FontFace& face, std::uint32_t glyphIndex, int pixelSize);
    bool Place(int width, int height, AtlasGlyph& glyph);
    bool PlaceOnPage(AtlasPage& page, int width, int height, int& x, int& y);
    void Reset();

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::uint64_t generation_ = 1;
};

}  // namespace qv
