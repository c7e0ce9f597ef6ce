#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace qv {

// The clips of the program by name. Clips are immutable once added; a playing sound keeps its clip
// alive even when the registry replaces or drops it.
class AudioClips {
public:
    // Makes a clip nobody added yet when it is first asked for: returns it, or adds it (with others) itself
    // and returns nullopt, as it does for a name it does not know.
    using Maker = std::function<std::optional<AudioClip>(std::string_view name)>;

    // Adds or replaces the clip of that name; false (and an error line) for a clip with no samples or no name.
    static bool Add(AudioClip clip);
    // The clip of that name (made now by the maker when one is set and the clip is missing), or none.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    // nullptr removes it.
    static void SetMaker(Maker maker);
    static std::size_t Count();
    static void Clear();
};

}  // namespace qv
