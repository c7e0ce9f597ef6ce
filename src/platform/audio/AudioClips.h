#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace qv {

// The clips of the program by name. Clips are immutable once added; a playing sound keeps its clip
// alive even when the registry replaces or drops it.
class AudioClips {
public:
    // Adds or replaces the clip of that name; false (and an error line) for a clip with no samples or no name.
    static bool Add(AudioClip clip);
    // The clip of that name, or none.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static std::size_t Count();
    static void Clear();
};

}  // namespace qv
