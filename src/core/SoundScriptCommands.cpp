/*
 * Lets a headless script switch sound on or off and read what is playing. Add registers a command
 * and a dump under one owner; both work on the settings and sources in Modules and on the music
 * source from SceneMusic.
 */
#include "core/SoundScriptCommands.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "core/SceneMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/ScriptCommands.h"

namespace qv {
namespace {

// Seconds of the game's unscaled time since the source started; its clip position runs at its pitch.
float SecondsPlayed(const AudioSource& source) {
    // If the clamp leaves a pitch of 1.5 unchanged, a clip position of 3 seconds means 2 seconds
    // of play.
    return source.time() / AudioVoice::Clamped(source.pitch, 1, false).pitch;
}

nlohmann::json Playing(const AudioSource& source) {
    return {{"clip", source.clip},
            {"pitch", source.pitch},
            {"volume", source.volume},
            {"secondsPlayed", SecondsPlayed(source)}};
}

nlohmann::json DumpSounds() {
    nlohmann::json effects = nlohmann::json::array();
    for (const AudioSource* source : Modules::audioSource) {
        // Empty slots and silent sources are skipped, so "effects" is an empty array when nothing
        // plays.
        if (source != nullptr && source->IsPlaying()) effects.push_back(Playing(*source));
    }
    const AudioSource* music = SceneMusic::Source();
    // The "music" field is JSON null when there is no playing music source.
    return {{"volumeAction", Modules::volumeAction},
            {"volumeBackground", Modules::volumeBackground},
            {"music", music != nullptr && music->IsPlaying() ? Playing(*music) : nlohmann::json()},
            {"effects", effects}};
}

std::string SoundCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    constexpr const char* kUsage = "sound needs 'effects' or 'music', then 'on' or 'off'";
    // The returned text is the error message; an empty string means success.
    if (arguments.size() != 2 || (arguments[1] != "on" && arguments[1] != "off")) return kUsage;
    const int volume = arguments[1] == "on" ? 1 : 0;
    if (arguments[0] == "effects") {
        Modules::volumeAction = volume;
    } else if (arguments[0] == "music") {
        // Stored before the restart, so that anything the restart reads from the setting is
        // already new.
        Modules::volumeBackground = volume;
        SceneMusic::RestartPlaying();
    } else {
        return kUsage;
    }
    return {};
}

}  // namespace

void SoundScriptCommands::Add(std::string_view owner) {
    ScriptCommands::Add("sound", owner, SoundCommand);
    ScriptCommands::AddDump("Sounds", owner, DumpSounds);
}

}  // namespace qv
