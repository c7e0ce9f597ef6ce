#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

// A one-shot effect object: plays its sound (or one of several) when it starts and removes itself once
// its particles are done; a negative timeMore keeps it. At the low effects level its particles are not shown.
class DestroyParticle final : public Behaviour {
    QV_COMPONENT(DestroyParticle)

public:
    std::string sound;  // empty: none
    std::vector<std::string> listSound;
    float timeMore = 0;  // seconds after the particles' cycle

    static OperationTable DeclareOperations();
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void DestroyNow();

private:
    float ParticleDuration() const;
    void HideParticles();
};

}  // namespace qv
