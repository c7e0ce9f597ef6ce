#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/image/Image.h"

namespace qv {

class GameObject;

// A texture an image can show, and the width in texture pixels of its fixed corners when sliced.
struct Sprite {
    std::shared_ptr<const Image> image;  // nullptr: plain colour
    std::uint64_t version = 1;
    float border = 0;
};

// Sprites by name: "" and "white" are plain colour, "rounded" a white rounded rectangle for panels,
// "circle" a white disc; any other name loads <assets>/sprites/<name>.png once.
class SpriteLibrary {
public:
    static SpriteLibrary& Shared();

    const Sprite& Find(std::string_view name);
    // Loads the sprite now, so its first draw in play reads and decodes nothing.
    void Preload(std::string_view name) { Find(name); }
    // Preloads the sprite of every image at or below the object, hidden ones too.
    void PreloadBelow(const GameObject& root);

private:
    Sprite Load(std::string_view name) const;

    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace qv
