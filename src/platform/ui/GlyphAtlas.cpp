/*
 * Supplies cached atlas entries for a face, glyph index and pixel size. On a miss, Find calls
 * Rasterise, which has the face render the glyph, reserves room through Place and copies the
 * coverage into the page's alpha. Place adds pages up to kMaxPages and then calls Reset, which
 * empties the cache and the pages, so entries returned before that no longer match the pixels.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/ui/FontFace.h"

namespace qv {

namespace {

constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding between neighbours

// The face id takes the top 16 bits, the pixel size the next 16 and the glyph index the low 32.
// Face 2 at size 32 with glyph 5 gives 0x0002002000000005.
std::uint64_t KeyOf(const FontFace& face, std::uint32_t glyphIndex, int pixelSize) {
    return (static_cast<std::uint64_t>(face.id()) << 48) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) |
           glyphIndex;
}

std::unique_ptr<AtlasPage> NewPage() {
    auto page = std::make_unique<AtlasPage>();
    page->image.width = GlyphAtlas::kPageSize;
    page->image.height = GlyphAtlas::kPageSize;
    page->image.format = PixelFormat::rgba8;
    page->image.pixels.assign(page->image.ExpectedSize(), 0);
    // Colour is white even where alpha is 0, so bilinear sampling at a glyph's edge blends only
    // coverage and does not darken the colour.
    for (std::size_t i = 0; i < page->image.pixels.size(); i += 4) {
        page->image.pixels[i] = page->image.pixels[i + 1] = page->image.pixels[i + 2] = 255;
    }
    return page;
}

}  // namespace

AtlasGlyph GlyphAtlas::Find(FontFace& face, std::uint32_t glyphIndex, int pixelSize) {
    const std::uint64_t key = KeyOf(face, glyphIndex, pixelSize);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // Rasterise may clear glyphs_ through Reset, so the entry is inserted only after it returns. A
    // glyph that failed to render is cached too and is not tried again until a reset.
    AtlasGlyph glyph = Rasterise(face, glyphIndex, pixelSize);
    return glyphs_.emplace(key, glyph).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(FontFace& face, std::uint32_t glyphIndex, int pixelSize) {
    AtlasGlyph glyph;
    face.Render(glyphIndex, pixelSize, [&](const GlyphBitmap& bitmap) {
        glyph.advance = bitmap.advance;
        glyph.left = bitmap.left;
        glyph.top = bitmap.top;
        // A glyph without pixels keeps its advance and bearings but takes no room; its width and
        // height stay unset.
        if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pitch < bitmap.width) return;
        if (!Place(bitmap.width, bitmap.height, glyph)) return;
        AtlasPage& page = *pages_[static_cast<std::size_t>(glyph.page)];
        // Gets the pixel position back from the texture coordinate. This is exact because the page
        // size is a power of two.
        const int x = static_cast<int>(glyph.u0 * kPageSize);
        const int y = static_cast<int>(glyph.v0 * kPageSize);
        for (int row = 0; row < bitmap.height; ++row) {
            const std::uint8_t* source = bitmap.coverage + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::uint8_t* target = page.image.pixels.data() + (static_cast<std::size_t>(y + row) * kPageSize + x) * 4;
            for (int column = 0; column < bitmap.width; ++column) target[column * 4 + 3] = source[column];
        }
        ++page.version;
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
    });
    return glyph;
}

bool GlyphAtlas::Place(int width, int height, AtlasGlyph& glyph) {
    // Anything that passes here fits on an empty page, which is what lets the loop below finish.
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    // Adding a page does not use up an attempt, while a reset does. With all pages full, the first
    // pass resets them and the second places the glyph on the emptied first page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (std::size_t index = 0; index < pages_.size(); ++index) {
            int x = 0, y = 0;
            if (!PlaceOnPage(*pages_[index], width, height, x, y)) continue;
            glyph.page = static_cast<int>(index);
            glyph.u0 = static_cast<float>(x) / kPageSize;
            glyph.v0 = static_cast<float>(y) / kPageSize;
            glyph.u1 = static_cast<float>(x + width) / kPageSize;
            glyph.v1 = static_cast<float>(y + height) / kPageSize;
            return true;
        }
        if (pages_.size() < kMaxPages) {
            pages_.push_back(NewPage());
            --attempt;  // a fresh page always has room; try it before giving up
            continue;
        }
        Log::Warning("glyph atlas full: starting over");
        Reset();
    }
    return false;
}

bool GlyphAtlas::PlaceOnPage(AtlasPage& page, int width, int height, int& x, int& y) {
    // Glyphs fill a shelf from left to right, and its tallest glyph sets where the next one
    // starts. At shelfX 1000 a glyph 30 wide would need 1031 of 1024 pixels, so a new shelf
    // begins. Earlier shelves are not revisited.
    if (page.shelfX + width + kPadding > kPageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + height + kPadding > kPageSize) return false;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height + kPadding);
    return true;
}

void GlyphAtlas::Reset() {
    glyphs_.clear();
    for (auto& page : pages_) {
        // The version carries on from the old page instead of restarting at 1, so the emptied page
        // cannot pass for one seen before. The page object itself is new, so pointers to the old
        // page or its image are no longer valid.
        const std::uint64_t version = page->version;
        page = NewPage();
        page->version = version + 1;
    }
    ++generation_;
}

}  // namespace qv
