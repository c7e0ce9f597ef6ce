#include "core/HubSounds.h"

#include "content/SoundSynth.h"
#include "core/Modules.h"

namespace qv {

// The coin pick-up effect's clip is the coin sound, heard with the streak's rising pitch.
void HubSounds::PlaySound(std::string_view clipName) {
    Modules::PlayAudioClipFree(clipName, clipName == SoundSynth::kCoin);
}

}  // namespace qv
