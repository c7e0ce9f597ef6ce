#pragma once

#include "platform/image/ImageCodec.h"

namespace qv {

// libjpeg-turbo's TurboJPEG behind ImageCodec.
class JpegCodec {
public:
    static DecodedImage Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    // The image must be valid and the quality within 1..100.
    static EncodedImage Encode(const Image& image, int quality);
};

}  // namespace qv
