#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <epoxy/gl.h>

namespace qv {

struct Image;

// GL textures for images: asset files under assets/textures (loaded once; a broken file is logged once and
// drawn white) and images owned by others (uploaded again whenever their version changes).
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint white() const { return white_; }
    // White for an empty path.
    GLuint ForAsset(const std::string& path);
    GLuint ForImage(const Image& image, std::uint64_t version);
    // Drops textures of images that no overlay has used for a while, since their owners may be gone.
    void EndFrame();

private:
    struct Uploaded {
        GLuint texture = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    GLuint white_ = 0;
    std::uint64_t frame_ = 0;
    std::map<std::string, GLuint, std::less<>> assets_;
    std::map<const Image*, Uploaded> images_;
};

}  // namespace qv
