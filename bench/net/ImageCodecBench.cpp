/*
 * Times JPEG encoding of a small RGB picture, with its heap allocations, and PNG decoding of a
 * larger RGBA one, both on generated pixels.
 */
#include "platform/image/ImageCodec.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

Image Gradient(int width, int height, PixelFormat format) {
    Image image{.width = width, .height = height, .format = format};
    image.pixels.resize(image.ExpectedSize());
    // The index times 7/5 is cut to eight bits, so values climb and wrap: byte 5 holds 7, byte 182
    // holds 254 and byte 183 holds 0, from 256.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7 / 5);
    return image;
}

// One frame of the live view sent to the other racer.
void BM_JpegEncodeLiveView(benchmark::State& state) {
    const Image frame = Gradient(60, 80, PixelFormat::rgb8);
    const std::size_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::EncodeJpeg(frame));
    const auto allocations = static_cast<double>(bench::AllocationCount() - allocationsBefore);
    // kAvgIterations divides the total by the iteration count, giving allocations per encoded
    // frame.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JpegEncodeLiveView)->Unit(benchmark::kMicrosecond);

// A downloaded avatar.
void BM_PngDecodeAvatar(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    const EncodedImage png = ImageCodec::EncodePng(Gradient(256, 256, PixelFormat::rgba8));
    for (auto _ : state) benchmark::DoNotOptimize(ImageCodec::Decode(png.bytes));
}
BENCHMARK(BM_PngDecodeAvatar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
