#pragma once

#include "platform/image/Image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qv {

enum class ImageFormat { unknown, png, jpeg };

// Bounds applied before any pixel memory is allocated, so hostile input cannot ask for gigabytes.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    std::size_t maxInputBytes = 16u << 20;

    // Why an image of this size is refused; empty when it is within bounds.
    std::string RefusalFor(int width, int height) const;
};

// Either an image or the reason there is none.
struct DecodedImage {
    Image image;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Either the encoded file bytes or the reason there are none.
struct EncodedImage {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// PNG and JPEG files to and from images. Decoded images are always RGBA8; failures carry text and are logged.
class ImageCodec {
public:
    static constexpr int kDefaultJpegQuality = 75;

    static ImageFormat DetectFormat(std::span<const std::uint8_t> bytes);
    static DecodedImage Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
    // Quality 1..100; the alpha channel of an RGBA image is dropped.
    static EncodedImage EncodeJpeg(const Image& image, int quality = kDefaultJpegQuality);
    static EncodedImage EncodePng(const Image& image);
};

}  // namespace qv
