// Image files as they arrive from the network, decoded under bounds small enough to keep each run quick.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qv::ImageLimits limits{.maxWidth = 512, .maxHeight = 512};
    const qv::DecodedImage decoded = qv::ImageCodec::Decode({data, size}, limits);
    if (decoded.Ok() && !decoded.image.IsValid()) std::abort();  // a decoded image holds exactly its pixels
    return 0;
}
