#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace qv {

// Vertical metrics of a face at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0;
    float descender = 0;  // negative: below the baseline
    float lineHeight = 0;
};

// A coverage bitmap of one glyph: 8-bit rows from the top, and where it sits relative to the pen.
struct GlyphBitmap {
    const std::uint8_t* coverage = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    float advance = 0;
};

// One face of a font file (a .ttc holds several), opened with FreeType on first use.
class FontFace {
public:
    FontFace(std::string name, std::filesystem::path file, int faceIndex, std::uint16_t id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    std::uint16_t id() const { return id_; }
    // Opens the file; false (logged once) when it is missing or not a font.
    bool Open(FT_LibraryRec_* library);
    bool isOpen() const { return face_ != nullptr; }

    // 0 when the face has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codePoint) const;
    FontMetrics Metrics(int pixelSize);
    // Rasterises the glyph and hands the bitmap to use; false when FreeType fails.
    bool Render(std::uint32_t glyphIndex, int pixelSize, const std::function<void(const GlyphBitmap&)>& use);

private:
    bool SetPixelSize(int pixelSize);

    std::string name_;
    std::filesystem::path file_;
    int faceIndex_;
    std::uint16_t id_;
    FT_FaceRec_* face_ = nullptr;
    bool openFailed_ = false;
    int currentPixelSize_ = 0;
};

}  // namespace qv
