/*
 * Lends the audio sources of its object to the shared list Modules::audioSource while enabled, and
 * withdraws them when disabled.
 */
#include "core/SoundPool.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

void SoundPool::OnEnable() {
    sources_.clear();
    gameObject().GetComponents(sources_);
    if (sources_.empty()) Log::Error("the sound pool on '" + gameObject().name + "' has no audio sources");
    Modules::audioSource.insert(Modules::audioSource.end(), sources_.begin(), sources_.end());
}

void SoundPool::OnDisable() {
    // Removes only the sources this pool holds, so those added by another pool stay in the list.
    std::erase_if(Modules::audioSource, [this](const AudioSource* source) {
        return std::find(sources_.begin(), sources_.end(), source) != sources_.end();
    });
}

}  // namespace qv
