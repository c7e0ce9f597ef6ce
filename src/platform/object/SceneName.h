#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// What names a scene: assets/scenes/NAME.json holds it. A name is never a path, so no flag, recording or
// data file can make the game read a file outside that folder.
class SceneName {
public:
    static constexpr std::size_t kMaxLength = 64;

    // Letters, digits, '_' and '-', 1 to kMaxLength of them.
    static bool IsValid(std::string_view name);
    // What IsValid accepts, for error messages: "a scene name (letters, digits, '_' and '-'; not a path)".
    static std::string Expected();
};

}  // namespace qv
