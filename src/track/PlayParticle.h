#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class ParticleEmitter;

// A collection burst: its particle systems (on the object and its children) and its sound, played together.
class PlayParticle final : public Behaviour {
    QV_COMPONENT(PlayParticle)

public:
    std::string audioPlay;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    void Play();
    bool IsPlaying() const;

private:
    std::vector<ParticleEmitter*> emitters_;
};

}  // namespace qv
