#pragma once

#include "core/SoundPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

namespace qv::testing {

// A pool of sound sources for the hub's one-shot sounds, as a scene carries one.
inline SoundPool& MakeSoundPool(int count) {
    GameObject& object = GameObject::Create("SoundPool");
    object.SetActive(false);
    for (int i = 0; i < count; ++i) object.AddComponent<AudioSource>().playOnAwake = false;
    SoundPool& pool = object.AddComponent<SoundPool>();
    object.SetActive(true);
    return pool;
}

inline bool AnySourcePlaying(const SoundPool& pool) {
    for (const AudioSource* source : pool.sources()) {
        if (source->IsPlaying()) return true;
    }
    return false;
}

}  // namespace qv::testing
