#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/render/RenderComponent.h"

namespace qv {

class RenderTexture;

// A view of the scene from the object's pose, looking along its +z with +y up. Cameras draw in order
// of depth; each draws into its target texture, or else into the window.
class Camera final : public RenderComponent {
    QV_COMPONENT(Camera)

public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 400;
    Color clearColor = Color::Rgb(48, 64, 96);
    Color fogColor = Color::Rgb(190, 205, 220);
    float fogStart = 70;  // linear fog over view distance; fogEnd <= fogStart turns it off
    float fogEnd = 130;
    float heightFogDensity = 0;  // 0: off; else extra fog that thickens the lower the surface
    int cullingMask = -1;        // bit per layer
    float depth = 0;

    void VisitFields(FieldVisitor& v) override {
        v("fieldOfView", fieldOfView);
        v("nearClip", nearClip);
        v("farClip", farClip);
        v("clearColor", clearColor);
        v("fogColor", fogColor);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
        v("heightFogDensity", heightFogDensity);
        v("cullingMask", cullingMask);
        v("depth", depth);
    }

    // nullptr: the window. The texture must outlive its use by this camera.
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }
    RenderTexture* targetTexture() const { return targetTexture_; }

    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
    }
    // World to view space in GL's convention (looking down -z).
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;

protected:
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;

private:
    RenderTexture* targetTexture_ = nullptr;
};

}  // namespace qv
