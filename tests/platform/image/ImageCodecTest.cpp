/*
 * Encodes generated pictures as PNG and JPEG, decodes them again and compares the pixels, then
 * feeds both directions input they must refuse. Gradient() makes the source and AsRgba() turns it
 * into what decoding should return, since Decode() gives RGBA whatever the source format was. A
 * failure comes back as text in the result and is also written to the log, which is why the
 * failing tests hold a LogCapture.
 */
#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace qv {
namespace {

// Smooth colours with a varying alpha, so lossy coding stays close and every channel is checked.
Image Gradient(int width, int height, PixelFormat format) {
    Image image{.width = width, .height = height, .format = format};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bytes are appended row by row, in the order red, green, blue and, if present, alpha.
            // The divisions keep each colour below 255: in a picture 37 wide the last column has
            // red 36 * 255 / 37 = 248.
            image.pixels.push_back(static_cast<std::uint8_t>(x * 255 / width));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / height));
            image.pixels.push_back(static_cast<std::uint8_t>((x + y) * 127 / (width + height)));
            // Alpha falls by one per column and would wrap past column 255. The RGBA pictures here
            // are at most 64 wide, so it stays at 192 or above.
            if (format == PixelFormat::rgba8) image.pixels.push_back(static_cast<std::uint8_t>(255 - x));
        }
    }
    return image;
}

// What decoding gives back: RGBA, with opaque alpha where the source had none.
std::vector<std::uint8_t> AsRgba(const Image& image) {
    if (image.format == PixelFormat::rgba8) return image.pixels;
    std::vector<std::uint8_t> rgba;
    // Goes three bytes at a time, so the RGB data must be a multiple of 3 long; otherwise the last
    // insert would read past the end.
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        rgba.insert(rgba.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
        rgba.push_back(255);
    }
    return rgba;
}

// Unwraps a result for tests that need only the bytes. EXPECT is used because ASSERT returns
// without a value and would not compile in a function that returns one. After a failure the caller
// goes on with whatever bytes there are.
std::vector<std::uint8_t> EncodedOrEmpty(const EncodedImage& encoded) {
    EXPECT_EQ(encoded.error, "");
    return encoded.bytes;
}

// Takes its argument by value, so the caller's complete file is kept. The front half still begins
// with the format's signature, so the decoder gets past detection and meets the missing end later.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

constexpr PixelFormat kFormats[] = {PixelFormat::rgb8, PixelFormat::rgba8};

TEST(ImageCodecTest, PngRoundTripIsExact) {
    for (const PixelFormat format : kFormats) {
        // An RGB row of 37 pixels is 111 bytes, not a multiple of 4, so any row padding mixed up
        // with pixel data would show as a mismatch.
        const Image source = Gradient(37, 21, format);
        const EncodedImage png = ImageCodec::EncodePng(source);
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(ImageCodec::DetectFormat(png.bytes), ImageFormat::png);

        const DecodedImage decoded = ImageCodec::Decode(png.bytes);
        ASSERT_EQ(decoded.error, "");
        EXPECT_EQ(decoded.image.width, 37);
        EXPECT_EQ(decoded.image.height, 21);
        EXPECT_EQ(decoded.image.format, PixelFormat::rgba8);
        EXPECT_EQ(decoded.image.pixels, AsRgba(source));
    }
}

TEST(ImageCodecTest, JpegRoundTripStaysClose) {
    for (const PixelFormat format : kFormats) {
        const Image source = Gradient(60, 80, format);
        const EncodedImage jpeg = ImageCodec::EncodeJpeg(source, 90);
        ASSERT_EQ(jpeg.error, "");
        EXPECT_EQ(ImageCodec::DetectFormat(jpeg.bytes), ImageFormat::jpeg);

        const DecodedImage decoded = ImageCodec::Decode(jpeg.bytes);
        ASSERT_EQ(decoded.error, "");
        ASSERT_EQ(decoded.image.width, 60);
        ASSERT_EQ(decoded.image.height, 80);
        const std::vector<std::uint8_t> expected = AsRgba(source);
        ASSERT_EQ(decoded.image.pixels.size(), expected.size());
        // Keeps only the largest difference in the picture, giving one check per format instead of
        // one per byte.
        int worstColourError = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Every fourth byte is alpha. It must be 255 even for the RGBA source, whose own alpha
            // is lost in a JPEG.
            if (i % 4 == 3) {
                EXPECT_EQ(decoded.image.pixels[i], 255) << "JPEG has no alpha";
            } else {
                // Both bytes are promoted to int before the subtraction, so a negative difference
                // does not wrap.
                worstColourError = std::max(worstColourError, std::abs(decoded.image.pixels[i] - expected[i]));
            }
        }
        EXPECT_LE(worstColourError, 8);
    }
}

TEST(ImageCodecTest, LowerJpegQualityGivesSmallerFiles) {
    const Image source = Gradient(60, 80, PixelFormat::rgb8);
    EXPECT_LT(EncodedOrEmpty(ImageCodec::EncodeJpeg(source, 20)).size(),
              EncodedOrEmpty(ImageCodec::EncodeJpeg(source, 95)).size());
}

TEST(ImageCodecTest, DamagedOrHostileFilesAreRejectedWithText) {
    const std::vector<std::uint8_t> png = EncodedOrEmpty(ImageCodec::EncodePng(Gradient(64, 64, PixelFormat::rgba8)));
    const std::vector<std::uint8_t> jpeg = EncodedOrEmpty(ImageCodec::EncodeJpeg(Gradient(64, 64, PixelFormat::rgb8)));
    // The first 8 bytes of a PNG are its signature. With filler behind them the data is recognised
    // as PNG, but no valid chunk follows.
    std::vector<std::uint8_t> pngSignatureThenGarbage(png.begin(), png.begin() + 8);
    pngSignatureThenGarbage.resize(200, 0xAB);
    const ImageLimits tinyInput{.maxInputBytes = 100};

    // Rows with empty or omitted limits use the defaults, and the sizes 4097 and 4100 are chosen
    // to exceed those. The last two rows use intact files, so only the limit of 100 input bytes
    // can be what rejects them.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        ImageLimits limits;
    } cases[] = {
        {"empty", {}, {}},
        {"garbage", std::vector<std::uint8_t>(300, 0x5A), {}},
        {"png signature then garbage", pngSignatureThenGarbage, {}},
        {"truncated png", Truncated(png), {}},
        {"truncated jpeg", Truncated(jpeg), {}},
        {"png wider than the bound", EncodedOrEmpty(ImageCodec::EncodePng(Gradient(4097, 1, PixelFormat::rgb8)))},
        {"jpeg taller than the bound", EncodedOrEmpty(ImageCodec::EncodeJpeg(Gradient(8, 4100, PixelFormat::rgb8)))},
        {"png over the input bound", png, tinyInput},
        {"jpeg over the input bound", jpeg, tinyInput},
    };
    for (const auto& badCase : cases) {
        SCOPED_TRACE(badCase.name);
        // Made anew for each case, so a message found in it cannot come from an earlier one.
        const LogCapture log;
        const DecodedImage decoded = ImageCodec::Decode(badCase.bytes, badCase.limits);
        EXPECT_FALSE(decoded.Ok());
        EXPECT_NE(decoded.error, "");
        EXPECT_TRUE(decoded.image.pixels.empty());
        EXPECT_TRUE(log.Contains("Image decode failed: " + decoded.error));
    }
}

// Under the address sanitizer this catches any read or write outside the decoders' buffers.
TEST(ImageCodecTest, CorruptedFilesDecodeOrFailCleanly) {
    const std::vector<std::uint8_t> originals[] = {
        EncodedOrEmpty(ImageCodec::EncodePng(Gradient(24, 16, PixelFormat::rgba8))),
        EncodedOrEmpty(ImageCodec::EncodeJpeg(Gradient(24, 16, PixelFormat::rgb8))),
    };
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(1234);
    const LogCapture quiet;
    for (const std::vector<std::uint8_t>& original : originals) {
        for (int attempt = 0; attempt < 400; ++attempt) {
            std::vector<std::uint8_t> bytes = original;
            std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
            // Flips one to four random bits, for example three on attempt 6, as 1 + 6 % 4 is 3.
            for (int flip = 0; flip < 1 + attempt % 4; ++flip) bytes[position(random)] ^= 1u << (random() % 8);
            const DecodedImage decoded = ImageCodec::Decode(bytes);
            // Either outcome is acceptable, because some damage still leaves a decodable file.
            // What must hold is that a success gives a consistent image and a failure leaves no
            // pixels behind.
            EXPECT_TRUE(decoded.Ok() ? decoded.image.IsValid() : decoded.image.pixels.empty());
        }
    }
}

TEST(ImageCodecTest, EncodingRefusesInvalidInput) {
    Image shortPixels = Gradient(10, 10, PixelFormat::rgba8);
    // Leaves 399 bytes where 10 x 10 RGBA needs 400, so an encoder that trusted width and height
    // would read past the end.
    shortPixels.pixels.pop_back();
    const Image valid = Gradient(10, 10, PixelFormat::rgb8);

    const LogCapture log;
    EXPECT_FALSE(ImageCodec::EncodePng(shortPixels).Ok());
    EXPECT_FALSE(ImageCodec::EncodeJpeg(shortPixels).Ok());
    EXPECT_FALSE(ImageCodec::EncodePng(Image{}).Ok());
    // Quality ends at 100, which is accepted below, while 0 and 101 are refused rather than
    // clamped.
    EXPECT_FALSE(ImageCodec::EncodeJpeg(valid, 0).Ok());
    EXPECT_FALSE(ImageCodec::EncodeJpeg(valid, 101).Ok());
    EXPECT_TRUE(ImageCodec::EncodeJpeg(valid, 100).Ok());
    EXPECT_TRUE(log.Contains("Image encode failed"));
}

}  // namespace
}  // namespace qv
