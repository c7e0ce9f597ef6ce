#pragma once

#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class AudioSource;

// The sources of the hub's one-shot sounds: while active they are the pool audioSource that
// PlayAudioClipFree plays on. Their number and volume are the scene's.
class SoundPool final : public Behaviour {
    QV_COMPONENT(SoundPool)

public:
    std::vector<AudioSource*> sources;

    void VisitFields(FieldVisitor& v) override { v("sources", sources); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qv
