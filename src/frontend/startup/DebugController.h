#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// An optional on-screen readout: lines other code appends to the hub's textDebug, plus the frame rate every
// second, trimmed to its last lines every three seconds.
class DebugController final : public Behaviour {
    QV_COMPONENT(DebugController)

public:
    static constexpr int kMaxLines = 30;

    Label* textDebug = nullptr;
    bool checkFPS = true;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowFPS();
    void ClearText();

private:
    float smoothedFrameSeconds_ = 0;
};

}  // namespace qv
