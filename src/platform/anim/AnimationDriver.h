#pragma once

#include "platform/object/Component.h"

namespace qv {

// A component the animation system samples once a frame, after LateUpdate, while it is active and enabled.
class AnimationDriver : public Component {
public:
    // Advance by the real frame time instead of the scaled one, so it still moves at time scale 0
    // (dialogs over the paused game).
    bool unscaledTime = false;

    ~AnimationDriver() override;

    virtual void Animate(float deltaTime) = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
    virtual void OnStartAnimating() {}
    virtual void OnStopAnimating() {}

private:
    friend class AnimationSystem;
    int systemSlot_ = -1;
};

}  // namespace qv
