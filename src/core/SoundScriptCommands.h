#pragma once

#include <string_view>

namespace qv {

// The sound player's script command and dump for headless runs:
//   sound effects|music on|off  the settings' two switches, as the settings dialog turns them;
//   dump Sounds                 the two settings, the music and the one-shot sounds now playing with how long
//                               they have played, from which a script's frames are matched to what was heard.
class SoundScriptCommands {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
