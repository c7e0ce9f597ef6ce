/*
 * Picks the PNG or JPEG codec by a file's leading bytes and puts each failure in the log as well
 * as in the result. Decode checks the file size, then the signature, and hands the limits on so
 * that the codec can refuse the dimensions. The encoders check the image, and for JPEG the
 * quality, before they call a codec that relies on those checks.
 */
#include "platform/image/ImageCodec.h"

#include "platform/device/Log.h"
#include "platform/image/JpegCodec.h"
#include "platform/image/PngCodec.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

// The size test comes first because std::equal would otherwise read past the end of a file shorter
// than the signature.
bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Serves decoded and encoded results alike, since both have Ok and error, and passes the result
// through unchanged.
template <typename Result>
Result Logged(Result result, std::string_view operation) {
    if (!result.Ok()) Log::Error("Image " + std::string(operation) + " failed: " + result.error);
    return result;
}

std::string InvalidImageText(const Image& image) {
    return "invalid image: " + std::to_string(image.width) + "x" + std::to_string(image.height) + " with " +
           std::to_string(image.pixels.size()) + " bytes of pixels";
}

}  // namespace

std::string ImageLimits::RefusalFor(int width, int height) const {
    // A side equal to its limit passes: with the defaults 4096x4096 is accepted and 4097x10 is
    // refused.
    if (width <= maxWidth && height <= maxHeight) return {};
    return std::to_string(width) + "x" + std::to_string(height) + " exceeds the limit of " + std::to_string(maxWidth) +
           "x" + std::to_string(maxHeight);
}

ImageFormat ImageCodec::DetectFormat(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) return ImageFormat::png;
    if (StartsWith(bytes, kJpegSignature)) return ImageFormat::jpeg;
    return ImageFormat::unknown;
}

DecodedImage ImageCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxInputBytes) {
        return Logged(DecodedImage{.error = "file of " + std::to_string(bytes.size()) + " bytes exceeds the limit of " +
                                            std::to_string(limits.maxInputBytes)},
                      "decode");
    }
    switch (DetectFormat(bytes)) {
        case ImageFormat::png:
            return Logged(PngCodec::Decode(bytes, limits), "decode");
        case ImageFormat::jpeg:
            return Logged(JpegCodec::Decode(bytes, limits), "decode");
        // Leaves the switch for the shared error below.
        case ImageFormat::unknown:
            break;
    }
    return Logged(DecodedImage{.error = "not a PNG or JPEG file"}, "decode");
}

EncodedImage ImageCodec::EncodeJpeg(const Image& image, int quality) {
    if (!image.IsValid()) return Logged(EncodedImage{.error = InvalidImageText(image)}, "encode");
    if (quality < 1 || quality > 100) {
        const std::string error = "JPEG quality " + std::to_string(quality) + " is outside 1..100";
        return Logged(EncodedImage{.error = error}, "encode");
    }
    return Logged(JpegCodec::Encode(image, quality), "encode");
}

EncodedImage ImageCodec::EncodePng(const Image& image) {
    if (!image.IsValid()) return Logged(EncodedImage{.error = InvalidImageText(image)}, "encode");
    return Logged(PngCodec::Encode(image), "encode");
}

}  // namespace qv
