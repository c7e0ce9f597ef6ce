/*
 * Turns asset files and caller-owned images into GL textures and keeps them for reuse. Both kinds
 * fall back to one shared white pixel, so callers get a drawable texture even when the source is
 * missing or invalid. Asset textures stay until the cache is destroyed, while image textures are
 * dropped by EndFrame once they go unused. Construction, lookups, EndFrame and destruction all
 * issue GL calls and need the context to be current.
 */
#include "platform/render/GlTextureCache.h"

#include <fstream>
#include <vector>

#include "platform/device/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/object/Assets.h"

namespace qv {
namespace {

// Counted in EndFrame calls, not in time.
constexpr std::uint64_t kUnusedFramesBeforeDrop = 120;
constexpr std::size_t kMaxTextureFileBytes = 16u << 20;

GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is ever uploaded. The default minifying filter expects mipmaps and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Upload(GLuint texture, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. Under GL's default alignment of 4, a 3 pixel wide rgb8 row of 9
    // bytes would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = image.format == PixelFormat::rgb8 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

DecodedImage LoadTextureFile(const std::string& path) {
    const std::filesystem::path file = Assets::Path("textures") / path;
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code) return {{}, "cannot open " + file.string()};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxTextureFileBytes) return {{}, file.string() + " is larger than 16 MiB"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return {{}, "cannot read " + file.string()};
    }
    DecodedImage decoded = ImageCodec::Decode(bytes);
    if (!decoded.Ok()) decoded.error = file.string() + ": " + decoded.error;
    return decoded;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    white_ = NewTexture();
    const Image pixel{1, 1, PixelFormat::rgba8, {255, 255, 255, 255}};
    Upload(white_, pixel);
}

GlTextureCache::~GlTextureCache() {
    glDeleteTextures(1, &white_);
    for (const auto& [path, texture] : assets_) {
        // Failed loads share white_, which has already been deleted above.
        if (texture != white_) glDeleteTextures(1, &texture);
    }
    for (const auto& [image, uploaded] : images_) glDeleteTextures(1, &uploaded.texture);
}

GLuint GlTextureCache::ForAsset(const std::string& path) {
    if (path.empty()) return white_;
    if (const auto found = assets_.find(path); found != assets_.end()) return found->second;
    const DecodedImage decoded = LoadTextureFile(path);
    GLuint texture = white_;
    if (decoded.Ok()) {
        texture = NewTexture();
        Upload(texture, decoded.image);
    } else {
        Log::Error("texture '" + path + "' is drawn white: " + decoded.error);
    }
    // Failures are stored too, so a broken file is neither read nor logged again.
    assets_.emplace(path, texture);
    return texture;
}

GLuint GlTextureCache::ForImage(const Image& image, std::uint64_t version) {
    if (!image.IsValid()) return white_;
    // The key is the image's address, so changed pixels are noticed only through a different
    // version.
    auto [entry, added] = images_.try_emplace(&image);
    Uploaded& uploaded = entry->second;
    if (added) uploaded.texture = NewTexture();
    if (added || uploaded.version != version) {
        Upload(uploaded.texture, image);
        uploaded.version = version;
    }
    uploaded.lastUsedFrame = frame_;
    return uploaded.texture;
}

void GlTextureCache::EndFrame() {
    ++frame_;
    std::erase_if(images_, [this](const auto& entry) {
        // An image last used at frame 10 is dropped by the call that raises frame_ to 130.
        if (frame_ - entry.second.lastUsedFrame < kUnusedFramesBeforeDrop) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

}  // namespace qv
