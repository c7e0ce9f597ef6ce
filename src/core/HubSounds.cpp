#include "core/HubSounds.h"

#include "core/Modules.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"

namespace qv {

void HubSounds::PlayOneShot(std::string_view clipName) {
    if (Modules::volumeAction < 1) return;
    if (auto sound = AudioClips::Get(clipName))
        AudioSystem::Get().PlayOneShot(std::move(sound), AudioVoice::Clamped(1, 1, false));
}

}  // namespace qv
