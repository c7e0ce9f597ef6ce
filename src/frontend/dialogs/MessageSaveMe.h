#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class UiImage;

// The save-me offer (mesSaveMeBox) after a crash: a radial countdown, the revival's key cost and the
// balance, a revive button and a tap outside that declines. Counts in physics steps, so its length in
// seconds does not depend on the frame rate.
class MessageSaveMe final : public Behaviour {
    QV_COMPONENT(MessageSaveMe)

public:
    UiImage* iconCooldown = nullptr;
    Label* textKey = nullptr;
    Label* totalTextKey = nullptr;
    int timeCooldown = 3;
    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;
    GameObject* butShareVideo = nullptr;
    Label* textSaveMe = nullptr;
    Label* textButUpVideo = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonSaveMeClick();
    void PanelOutsideClick();
    void FixedUpdate() override;

private:
    void SetCooldownFill(float fill);
    void DeclineOffer();
};

}  // namespace qv
