#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Tilts a speed-line effect about y by the screen's shape, so it stays in view on portrait and landscape; at the
// low effects level it keeps the lines from being drawn.
class RotateParticleSpeed final : public Behaviour {
    QV_COMPONENT(RotateParticleSpeed)

public:
    float numChange = 15;

    void VisitFields(FieldVisitor& v) override { v("numChange", numChange); }
    void Update() override;

    // The y angle for a screen of the given size in pixels.
    float AngleFor(int width, int height) const;
};

}  // namespace qv
