#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class ParticleEmitter;

// The sparks a hoverboard throws on the side where it grinds a wall.
class PlaySparksSkis final : public Behaviour {
    QV_COMPONENT(PlaySparksSkis)

public:
    ParticleEmitter* parLeft = nullptr;
    ParticleEmitter* parRight = nullptr;

    void VisitFields(FieldVisitor& v) override;
    void PlayParticle(bool leftSide);
};

}  // namespace qv
