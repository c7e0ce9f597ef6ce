#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// A number of the resume countdown: its animation calls UpdateValueCount once per number; below 1 the
// game runs again, the countdown dialog goes and the number removes itself.
class UpdateCountTime final : public Behaviour {
    QV_COMPONENT(UpdateCountTime)

public:
    GameObject* parentMe = nullptr;
    int timeBegin = 3;
    Label* myText = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Start() override;
    void UpdateValueCount();

private:
    void ShowNumber();
};

}  // namespace qv
