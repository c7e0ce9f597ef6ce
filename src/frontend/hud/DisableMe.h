#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Lets an animation event hide the animated object when its clip is done.
class DisableMe final : public Behaviour {
    QV_COMPONENT(DisableMe)

public:
    static OperationTable DeclareOperations();
    void DisableObjects();
};

}  // namespace qv
