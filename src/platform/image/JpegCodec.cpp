#include "platform/image/JpegCodec.h"

#include <turbojpeg.h>

#include <memory>

namespace qv {
namespace {

struct HandleRelease {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleRelease>;

std::string ErrorText(tjhandle handle) { return std::string("JPEG: ") + tjGetErrorStr2(handle); }

}  // namespace

DecodedImage JpegCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    const Handle handle(tjInitDecompress());
    if (!handle) return {.error = "JPEG: " + std::string(tjGetErrorStr2(nullptr))};

    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), size, &width, &height, &subsampling, &colorspace) != 0) {
        return {.error = ErrorText(handle.get())};
    }
    if (std::string refusal = limits.RefusalFor(width, height); !refusal.empty()) return {.error = "JPEG: " + refusal};

    DecodedImage decoded{.image = {.width = width, .height = height, .format = PixelFormat::rgba8}};
    decoded.image.pixels.resize(decoded.image.ExpectedSize());
    // A warning means damaged data, so stop there; the scan limit stops files made of endless progressive scans.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(handle.get(), bytes.data(), size, decoded.image.pixels.data(), width, 0, height, TJPF_RGBA,
                      flags) != 0) {
        return {.error = ErrorText(handle.get())};
    }
    return decoded;
}

EncodedImage JpegCodec::Encode(const Image& image, int quality) {
    // The live view encodes ten frames a second; setting up a compressor costs nearly as much as encoding one.
    thread_local const Handle handle(tjInitCompress());
    if (!handle) return {.error = "JPEG: " + std::string(tjGetErrorStr2(nullptr))};

    EncodedImage encoded;
    encoded.bytes.resize(tjBufSize(image.width, image.height, TJSAMP_420));
    unsigned char* output = encoded.bytes.data();
    unsigned long outputSize = encoded.bytes.size();
    const int pixelFormat = image.format == PixelFormat::rgb8 ? TJPF_RGB : TJPF_RGBA;
    // The buffer is sized for the worst case, so the encoder never needs to replace it.
    if (tjCompress2(handle.get(), image.pixels.data(), image.width, 0, image.height, pixelFormat, &output, &outputSize,
                    TJSAMP_420, quality, TJFLAG_NOREALLOC) != 0) {
        return {.error = ErrorText(handle.get())};
    }
    encoded.bytes.resize(outputSize);
    return encoded;
}

}  // namespace qv
