/*
 * Describes a block of pixels and ties the length of its buffer to its size and format.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

enum class PixelFormat { rgb8, rgba8 };

// Pixels in rows from the top, channels interleaved, no row padding.
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::rgba8;
    std::vector<std::uint8_t> pixels;

    static constexpr int BytesPerPixel(PixelFormat pixelFormat) { return pixelFormat == PixelFormat::rgb8 ? 3 : 4; }

    std::size_t ExpectedSize() const {
        if (width <= 0 || height <= 0) return 0;
        // Widening before the multiplication keeps large sizes from overflowing int. A 100x50 rgb8
        // image needs 100 * 50 * 3 = 15000 bytes.
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
    }
    bool IsValid() const { return width > 0 && height > 0 && pixels.size() == ExpectedSize(); }
};

}  // namespace qv
