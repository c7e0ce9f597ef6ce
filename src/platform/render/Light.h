#pragma once

#include "platform/render/RenderComponent.h"

namespace qv {

// A directional light shining along the object's +z; the first enabled one lights the scene.
class Light final : public RenderComponent {
    QV_COMPONENT(Light)

public:
    Color color = Color::white();
    float intensity = 1;
    Color ambient = Color::Rgb(100, 106, 120);

    void VisitFields(FieldVisitor& v) override {
        v("color", color);
        v("intensity", intensity);
        v("ambient", ambient);
    }

protected:
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;
};

}  // namespace qv
