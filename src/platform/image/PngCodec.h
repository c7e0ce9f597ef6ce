#pragma once

#include "platform/image/ImageCodec.h"

namespace qv {

// libpng behind ImageCodec. Input is untrusted; errors come back as text, never as a jump out of the caller.
class PngCodec {
public:
    static DecodedImage Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    // The image must be valid.
    static EncodedImage Encode(const Image& image);
};

}  // namespace qv
