#pragma once

#include "platform/render/RenderComponent.h"

namespace qv {

// The sky behind everything: a gradient from the horizon up, an optional sun and a band of clouds that
// turns slowly around the viewer. The first enabled one is drawn by cameras that see its layer.
class SkyBackdrop final : public RenderComponent {
    QV_COMPONENT(SkyBackdrop)

public:
    Color topColor = Color::Rgb(70, 130, 210);
    Color bottomColor = Color::Rgb(200, 220, 235);  // at and below the horizon
    Color sunColor = Color::Rgb(255, 240, 200);
    float sunSize = 4;  // angular radius in degrees; 0: no sun
    float sunElevation = 25;
    float sunAzimuth = 20;  // degrees from +z towards +x
    Color cloudColor = Color::white();
    float cloudAmount = 0.5f;   // 0: no clouds
    float cloudElevation = 12;  // centre of the cloud band, degrees above the horizon
    float rotationSpeed = 1;    // degrees per second, in scaled time
    float rotation = 0;         // current turn, degrees

    void VisitFields(FieldVisitor& v) override {
        v("topColor", topColor);
        v("bottomColor", bottomColor);
        v("sunColor", sunColor);
        v("sunSize", sunSize);
        v("sunElevation", sunElevation);
        v("sunAzimuth", sunAzimuth);
        v("cloudColor", cloudColor);
        v("cloudAmount", cloudAmount);
        v("cloudElevation", cloudElevation);
        v("rotationSpeed", rotationSpeed);
        v("rotation", rotation);
    }

    void Advance(float seconds);

protected:
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;
};

}  // namespace qv
