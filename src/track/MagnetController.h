#pragma once

#include <vector>

#include "core/TypeMagnet.h"
#include "platform/loop/Behaviour.h"

namespace qv {

class Collider;

// A magnet carried with the hero (the coin magnet's model, the power sneakers or the hoverboard): ten times
// a second it finds the shown coins around it and sets them flying to their target.
class MagnetController final : public Behaviour {
    QV_COMPONENT(MagnetController)

public:
    float radiusMagnet = 10.0f;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SetupCoins(GameObject& coinSet, GameObject& objectFollow);

private:
    bool Idle() const;
    void Search();
    static bool Pullable(const Collider& collider);

    std::vector<Collider*> found_;
};

}  // namespace qv
