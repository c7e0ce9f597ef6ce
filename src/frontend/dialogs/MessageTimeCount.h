#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class Label;

// The resume countdown dialog (mesCountTime): StartCount places a countdown number (UpdateCountTime) that
// counts down from numberBegin and gives the game its time back at 0.
class MessageTimeCount final : public Behaviour {
    QV_COMPONENT(MessageTimeCount)

public:
    GameObject* effectTimeShow = nullptr;
    Vector3 pointShow{0, 0, 0};
    int numberBegin = 3;
    Label* textStartIn = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartCount();
};

}  // namespace qv
