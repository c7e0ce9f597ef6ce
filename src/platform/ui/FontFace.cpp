/*
 * Wraps one FreeType face that is opened lazily and rasterises glyphs at whatever pixel size is
 * asked for. Open must succeed first; until then GlyphIndex returns 0, Render returns false and
 * Metrics gives substitute values. Metrics and Render both go through SetPixelSize, since the size
 * is state of the shared face.
 */
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/device/Log.h"

namespace qv {

FontFace::FontFace(std::string name, std::filesystem::path file, int faceIndex, std::uint16_t id)
    : name_(std::move(name)), file_(std::move(file)), faceIndex_(faceIndex), id_(id) {}

FontFace::~FontFace() {
    if (face_ != nullptr) FT_Done_Face(face_);
}

bool FontFace::Open(FT_LibraryRec_* library) {
    if (face_ != nullptr) return true;
    // A failed open is remembered, so later calls neither touch the disk nor log again.
    if (openFailed_) return false;
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Face(library, file_.c_str(), faceIndex_, &face);
    if (error != 0) {
        openFailed_ = true;
        Log::Error("font " + name_ + ": cannot open " + file_.string() + " (FreeType error " + std::to_string(error) +
                   ")");
        return false;
    }
    face_ = face;
    return true;
}

std::uint32_t FontFace::GlyphIndex(char32_t codePoint) const {
    return face_ != nullptr ? FT_Get_Char_Index(face_, codePoint) : 0;
}

bool FontFace::SetPixelSize(int pixelSize) {
    if (face_ == nullptr) return false;
    if (pixelSize == currentPixelSize_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentPixelSize_ = pixelSize;
    return true;
}

FontMetrics FontFace::Metrics(int pixelSize) {
    if (!SetPixelSize(pixelSize)) return {static_cast<float>(pixelSize), 0, static_cast<float>(pixelSize)};
    const FT_Size_Metrics& metrics = face_->size->metrics;
    // FreeType gives these in 1/64 pixel: an ascender of 1216 is 19 pixels.
    return {metrics.ascender / 64.0f, metrics.descender / 64.0f, metrics.height / 64.0f};
}

// The bitmap lies in the face's glyph slot, which the next load overwrites, so use must copy the
// pixels it wants to keep before it returns.
bool FontFace::Render(std::uint32_t glyphIndex, int pixelSize, const std::function<void(const GlyphBitmap&)>& use) {
    if (!SetPixelSize(pixelSize)) return false;
    if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_GlyphSlot slot = face_->glyph;
    // A glyph without pixels, such as a space, passes whatever its mode, so its advance still
    // reaches use.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.width > 0) return false;
    use({slot->bitmap.buffer, static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
         slot->bitmap.pitch, slot->bitmap_left, slot->bitmap_top, slot->advance.x / 64.0f});
    return true;
}

}  // namespace qv
