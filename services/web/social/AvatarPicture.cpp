/*
 * Turns uploaded bytes into a PNG of fixed size. FromUpload checks the length, decodes under
 * limits, hands the image to Square and encodes what comes back. The first step that fails ends
 * the run with an error text and no PNG.
 */
#include "web/social/AvatarPicture.h"

#include <algorithm>
#include <span>

#include "platform/image/ImageCodec.h"

namespace qv::web {
namespace {

// The middle square of `source`, scaled to kSide: each output pixel averages the source pixels its box
// covers (at least one, so small pictures are enlarged by repeating).
Image Square(const Image& source) {
    const int channels = Image::BytesPerPixel(source.format);
    // A 300 by 200 picture gives side 200, left 50 and top 0, so 50 columns are cut from either
    // edge.
    const int side = std::min(source.width, source.height);
    const int left = (source.width - side) / 2;
    const int top = (source.height - side) / 2;
    Image square{.width = AvatarPicture::kSide, .height = AvatarPicture::kSide, .format = PixelFormat::rgba8};
    square.pixels.resize(square.ExpectedSize());
    for (int y = 0; y < AvatarPicture::kSide; ++y) {
        const int y0 = top + y * side / AvatarPicture::kSide;
        // With side 64, rows 0 and 1 both start at source row 0, and the max keeps the box of row
        // 0 from being empty, which would divide by zero below. With side 4096 each box is 32 rows
        // high.
        const int y1 = std::max(y0 + 1, top + (y + 1) * side / AvatarPicture::kSide);
        for (int x = 0; x < AvatarPicture::kSide; ++x) {
            const int x0 = left + x * side / AvatarPicture::kSide;
            const int x1 = std::max(x0 + 1, left + (x + 1) * side / AvatarPicture::kSide);
            unsigned long sums[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                // Rows are taken as packed, without padding at their ends.
                const std::uint8_t* row =
                    source.pixels.data() + (static_cast<std::size_t>(sy) * source.width) * channels;
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < channels; ++c) sums[c] += row[sx * channels + c];
                }
            }
            const unsigned long count = static_cast<unsigned long>(y1 - y0) * static_cast<unsigned long>(x1 - x0);
            std::uint8_t* out = square.pixels.data() + (static_cast<std::size_t>(y) * AvatarPicture::kSide + x) * 4;
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sums[c] / count);
            // A source without alpha comes out fully opaque.
            out[3] = channels == 4 ? static_cast<std::uint8_t>(sums[3] / count) : 255;
        }
    }
    return square;
}

}  // namespace

AvatarPicture::Result AvatarPicture::FromUpload(std::string_view bytes) {
    if (bytes.empty()) return {.error = "no picture was sent"};
    if (bytes.size() > kMaxUploadBytes) return {.error = "the picture is larger than 2 MiB"};
    // The side limit is separate from the byte limit because a small compressed file can unpack to
    // a very large image.
    const ImageLimits limits{.maxWidth = kMaxUploadSide, .maxHeight = kMaxUploadSide, .maxInputBytes = kMaxUploadBytes};
    const std::span<const std::uint8_t> input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const DecodedImage decoded = ImageCodec::Decode(input, limits);
    if (!decoded.Ok()) return {.error = "the picture cannot be read: " + decoded.error};
    const EncodedImage encoded = ImageCodec::EncodePng(Square(decoded.image));
    if (!encoded.Ok()) return {.error = "the picture cannot be stored: " + encoded.error};
    return {.png = std::string(encoded.bytes.begin(), encoded.bytes.end())};
}

}  // namespace qv::web
