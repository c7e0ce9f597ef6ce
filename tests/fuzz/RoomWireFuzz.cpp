// Room service messages as a hostile peer may send them, read by both decoders. A message that decodes must
// encode back to the very same bytes, so nothing is read that was not sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/net/RoomWire.h"

namespace {

template <typename Decoded>
void CheckRoundTrip(const Decoded& decoded, const std::uint8_t* data, std::size_t size) {
    if (!decoded.message) {
        if (decoded.error.empty()) std::abort();  // a refusal always says why
        return;
    }
    // Floats may carry NaN payloads, but the encoder copies their bits, so even they come back alike.
    const std::vector<std::uint8_t> again = qv::wire::Encode(*decoded.message);
    if (again != std::vector<std::uint8_t>(data, data + size)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(qv::wire::DecodeClientMessage({data, size}), data, size);
    CheckRoundTrip(qv::wire::DecodeServiceMessage({data, size}), data, size);
    return 0;
}
