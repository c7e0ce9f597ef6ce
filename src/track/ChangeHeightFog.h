#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace qv {

class Camera;
class MeshRenderer;

// The balloon flight's view: the higher the hero climbs, the nearer the fog closes in and the fainter the
// city backdrop, gone at maxHeight. Enabled by a balloon take-off; ResetValue puts the normal view back.
class ChangeHeightFog final : public Behaviour {
    QV_COMPONENT(ChangeHeightFog)

public:
    float maxHeight = 50;
    Vector2 fogOrigin{70, 130};             // fog start and end distance
    Vector2 fogMinValue{0, 30};             // lowest start and end
    MeshRenderer* matBGFakeCity = nullptr;  // optional: a scene without a city backdrop fades only the fog
    Color colorOrigin = Color::white();

    // The one on the scene's "MainCamera", or nullptr.
    static ChangeHeightFog* OnMainCamera();

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;

    void ResetValue();
    // The end of a flight and the menu's reset: the normal view, and no more tracking until the next take-off.
    void ResetAndDisable() {
        ResetValue();
        SetEnabled(false);
    }
    // The fog range and backdrop alpha for the hero at the given height.
    Vector2 FogAt(float height) const;
    float BackdropAlphaAt(float height) const;

private:
    void Apply(Vector2 fog, Color backdrop);

    Camera* camera_ = nullptr;
};

}  // namespace qv
