#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Removes its object a while after it is asked to: the hub's short-lived pop-ups.
class TimedDestroy final : public Behaviour {
    QV_COMPONENT(TimedDestroy)

public:
    static OperationTable DeclareOperations();

    // Starts the countdown to the object's removal.
    void DestroyAfter(float seconds) { Invoke("DestroyObject", seconds); }
    void DestroyObject();
};

}  // namespace qv
