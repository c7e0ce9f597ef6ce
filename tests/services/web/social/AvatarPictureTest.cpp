#include <gtest/gtest.h>

#include <zlib.h>

#include <span>

#include "platform/image/ImageCodec.h"
#include "web/social/AvatarPicture.h"

namespace qv::web {
namespace {

std::string Encoded(const EncodedImage& encoded) { return std::string(encoded.bytes.begin(), encoded.bytes.end()); }

Image Gradient(int width, int height) {
    Image image{.width = width, .height = height, .format = PixelFormat::rgba8};
    image.pixels.resize(image.ExpectedSize());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 40;
            p[3] = 255;
        }
    }
    return image;
}

DecodedImage Decode(const std::string& png) {
    return ImageCodec::Decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
}

TEST(AvatarPictureTest, PngAndJpegUploadsBecomeA128SquarePngOfTheirMiddle) {
    for (const std::string& upload :
         {Encoded(ImageCodec::EncodePng(Gradient(300, 200))), Encoded(ImageCodec::EncodeJpeg(Gradient(200, 300), 90)),
          Encoded(ImageCodec::EncodePng(Gradient(17, 9)))}) {
        const AvatarPicture::Result result = AvatarPicture::FromUpload(upload);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(result.png.starts_with("\x89PNG"));
        const DecodedImage decoded = Decode(result.png);
        ASSERT_TRUE(decoded.Ok());
        EXPECT_EQ(decoded.image.width, 128);
        EXPECT_EQ(decoded.image.height, 128);
    }
    // 300x200: the middle 200x200 is kept, so the left edge is the source's x = 50 (red about 42), not 0.
    const Image square =
        Decode(AvatarPicture::FromUpload(Encoded(ImageCodec::EncodePng(Gradient(300, 200)))).png).image;
    EXPECT_NEAR(square.pixels[0], 50.0 * 255 / 300, 3);
    EXPECT_NEAR(square.pixels[(127 * 128 + 127) * 4 + 1], 253, 3);
}

TEST(AvatarPictureTest, AnythingButABoundedPngOrJpegIsRefused) {
    std::string truncated = Encoded(ImageCodec::EncodePng(Gradient(64, 64)));
    truncated.resize(truncated.size() / 2);
    std::string corrupt = Encoded(ImageCodec::EncodePng(Gradient(64, 64)));
    for (std::size_t i = 40; i < corrupt.size() - 20; i += 7) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    // A valid header claiming 20000x20000 pixels: refused before any pixel memory is taken.
    std::string huge = Encoded(ImageCodec::EncodePng(Gradient(1, 1)));
    const unsigned char side[4] = {0x00, 0x00, 0x4E, 0x20};
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    const unsigned char crcBytes[4] = {static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
                                       static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    huge.replace(29, 4, reinterpret_cast<const char*>(crcBytes), 4);
    const std::string cases[] = {
        "",
        std::string("GIF89a\x01\x00\x01\x00", 10),
        "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
        truncated,
        corrupt,
        huge,
        std::string(AvatarPicture::kMaxUploadBytes + 1, '\x89'),
    };
    for (const std::string& upload : cases) {
        const AvatarPicture::Result result = AvatarPicture::FromUpload(upload);
        EXPECT_FALSE(result.Ok()) << upload.substr(0, 16);
        EXPECT_TRUE(result.png.empty());
    }
}

}  // namespace
}  // namespace qv::web
