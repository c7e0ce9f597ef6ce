#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// A trap of the bonus road: a platform that dips when the hero lands on it, comes back up and, after a
// short random delay, drops away. It triggers at most once per showing.
class BonusRoadDown final : public Behaviour {
    QV_COMPONENT(BonusRoadDown)

public:
    GameObject* parentTran = nullptr;
    Vector2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16.0f;
    float speedDownEnd = 8.0f;
    float speedDownTrap = 70.0f;
    bool statusRun = false;
    float runStart = 0;
    float runEnd = 0;
    float runTrap = 0;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;
    int percentPlay = 100;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;

    // Starts the drop.
    void StartTrap();
    // True while the platform is dropping: it is no ground then.
    bool GetStatusTrap() const { return startRunTrap; }

private:
    // Advances a phase by one frame; false once the phase has used up its duration.
    bool Advance(float& elapsed, float duration, float speedUp);

    Vector3 restingPoint_;
};

}  // namespace qv
