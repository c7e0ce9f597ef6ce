#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The pause dialog (mesPauseGame): holds game time at 0; closing starts the resume countdown, home leaves
// the run and banks its coins and best score.
class MessagePauseGame final : public Behaviour {
    QV_COMPONENT(MessagePauseGame)

public:
    GameObject* countTimeResume = nullptr;
    GameObject* effectCount = nullptr;
    GameObject* butShareVideo = nullptr;
    Label* textSetting = nullptr;
    Label* textGoHome = nullptr;
    Label* textButUpVideo = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Update() override;

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();

private:
    long shownFrame_ = -1;
};

}  // namespace qv
