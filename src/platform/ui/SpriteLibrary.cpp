/*
 * Hands out sprites by name, loading each on its first lookup and keeping the result. A few names
 * are built in or drawn in code; the others are read from PNG files and decoded. A failed load
 * yields a default sprite that is kept too, so later lookups neither read the disk nor log again.
 */
#include "platform/ui/SpriteLibrary.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {

constexpr int kRoundedSize = 64;
constexpr float kRoundedRadius = 24;
constexpr std::size_t kMaxSpriteBytes = 16u << 20;

// White pixels whose alpha is the coverage of a rounded rectangle of the given corner radius.
std::shared_ptr<const Image> RoundedImage(int size, float radius) {
    auto image = std::make_shared<Image>();
    image->width = image->height = size;
    image->format = PixelFormat::rgba8;
    image->pixels.resize(image->ExpectedSize());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside the inner rectangle the corners round off.
            const float cx = std::fmax(std::fmax(radius - (x + 0.5f), (x + 0.5f) - (size - radius)), 0.0f);
            const float cy = std::fmax(std::fmax(radius - (y + 0.5f), (y + 0.5f) - (size - radius)), 0.0f);
            const float outside = std::sqrt(cx * cx + cy * cy) - radius;
            // The edge fades over one pixel: half a pixel inside gives 1, on the curve 0.5 (alpha
            // 128), half a pixel outside 0.
            const float coverage = std::fmin(std::fmax(0.5f - outside, 0.0f), 1.0f);
            std::uint8_t* pixel = &image->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    return image;
}

std::vector<std::uint8_t> ReadBounded(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    // Opening at the end makes the position the file size. A failed tellg returns -1, which
    // becomes a huge unsigned value and is rejected by the limit below.
    const auto size = static_cast<std::size_t>(file.tellg());
    if (size == 0 || size > kMaxSpriteBytes) return {};
    std::vector<std::uint8_t> bytes(size);
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A short read sets the stream's fail state, so a partly filled buffer is never returned.
    return file ? bytes : std::vector<std::uint8_t>{};
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

const Sprite& SpriteLibrary::Find(std::string_view name) {
    if (const auto found = sprites_.find(std::string(name)); found != sprites_.end()) return found->second;
    return sprites_.emplace(std::string(name), Load(name)).first->second;
}

void SpriteLibrary::PreloadBelow(const GameObject& root) {
    std::vector<UiImage*> images;
    root.GetComponentsInChildren(images, true);
    for (const UiImage* image : images) Preload(image->sprite);
}

Sprite SpriteLibrary::Load(std::string_view name) const {
    if (name.empty() || name == "white") return {};
    // The last value repeats the corner radius in pixels; sprites from files carry 0 there.
    if (name == "rounded") return {RoundedImage(kRoundedSize, kRoundedRadius), 1, kRoundedRadius};
    // A radius of half the size shrinks the inner rectangle to a point, which leaves a disc.
    if (name == "circle") return {RoundedImage(kRoundedSize, kRoundedSize / 2.0f), 1, kRoundedSize / 2.0f};
    const auto path = Assets::Path("sprites/" + std::string(name) + ".png");
    const std::vector<std::uint8_t> bytes = ReadBounded(path);
    // Empty bytes stand for every read failure, so they skip the decoder and share one error text.
    DecodedImage decoded = bytes.empty() ? DecodedImage{{}, "missing or too large"} : ImageCodec::Decode(bytes);
    if (!decoded.Ok()) {
        Log::Error("sprite '" + std::string(name) + "' (" + path.string() + "): " + decoded.error);
        return {};
    }
    return {std::make_shared<const Image>(std::move(decoded.image)), 1, 0};
}

}  // namespace qv
