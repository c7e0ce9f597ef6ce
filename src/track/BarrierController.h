#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

// The root of an obstacle placed by chance or moving along the track (an oncoming train). Each chunk
// restart decides whether it shows; while the run goes it moves along its lane, may sound its horn and
// light its lights as it comes near, and hides itself once it has been passed.
class BarrierController final : public Behaviour {
    QV_COMPONENT(BarrierController)

public:
    float lengthBarrier = 0;
    int percentShow = 100;
    float speedMove = 0;
    GameObject* objectOther = nullptr;
    float farMoreHide = 0;
    GameObject* listLights = nullptr;
    std::string audioHorn;
    int percentPlay = 100;
    float distancePlay = 70.0f;
    bool statusPlay = false;
    bool startNow = false;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    // Decides at the chunk restart whether the obstacle shows.
    void CallStart();
    // Stops a cleared obstacle; the runner calls it before hiding the obstacle.
    void ResetBarrier();

    void FixedUpdate() override;

    // z of the end facing the hero.
    float NearEnd() const;

private:
    bool PlacementAllowed() const;
    void ShowOther();
    void DecideHorn();
};

}  // namespace qv
