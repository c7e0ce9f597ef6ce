#pragma once

#include "platform/render/RenderComponent.h"

namespace qv {

// Bends the world away from the camera: a vertex at distance d ahead of the camera (along +z) is moved
// by (curvatureX, curvatureY) * (d / 100)^2. The bend applies while the global switch is on and an
// enabled CurvedWorld is in an active object, so either the setting or the object can turn it off.
class CurvedWorld final : public RenderComponent {
    QV_COMPONENT(CurvedWorld)

public:
    float curvatureX = 0;
    float curvatureY = -12;

    void VisitFields(FieldVisitor& v) override {
        v("curvatureX", curvatureX);
        v("curvatureY", curvatureY);
    }

    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool IsEnabled() { return enabled_; }

protected:
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;

private:
    static inline bool enabled_ = true;
};

}  // namespace qv
