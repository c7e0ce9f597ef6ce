#pragma once

#include <string_view>

namespace qv {

// The sound player's dump for headless scripts (`dump Sounds`): the sound settings, the music and the
// one-shot sounds now playing with how long they have played, from which a script's frames are matched to
// what was heard.
class SoundDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
