#pragma once

#include <vector>

#include "core/SoundPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

namespace qv::testing {

// A pool of sound sources for the hub's one-shot sounds, as a scene carries one.
inline SoundPool& MakeSoundPool(int count) {
    GameObject& object = GameObject::Create("SoundPool");
    object.SetActive(false);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < count; ++i) {
        AudioSource& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        sources.push_back(&source);
    }
    SoundPool& pool = object.AddComponent<SoundPool>();
    pool.sources = sources;
    object.SetActive(true);
    return pool;
}

inline bool AnySourcePlaying(const SoundPool& pool) {
    for (const AudioSource* source : pool.sources) {
        if (source->IsPlaying()) return true;
    }
    return false;
}

}  // namespace qv::testing
