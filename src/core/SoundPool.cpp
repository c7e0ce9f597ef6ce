#include "core/SoundPool.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace qv {

QV_REGISTER_COMPONENT(SoundPool);

void SoundPool::OnEnable() {
    if (std::find(sources.begin(), sources.end(), nullptr) != sources.end())
        Log::Error("the sound pool on '" + gameObject().name + "' has an unset source");
    for (AudioSource* source : sources) {
        if (source != nullptr) Modules::audioSource.push_back(source);
    }
}

void SoundPool::OnDisable() {
    std::erase_if(Modules::audioSource, [this](const AudioSource* source) {
        return std::find(sources.begin(), sources.end(), source) != sources.end();
    });
}

}  // namespace qv
