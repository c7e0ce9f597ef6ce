#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class Label;

// The language list (listLanguageBox): one row per supported column, each in its own language's font; a
// choice is saved and refreshes the settings dialog, the pause dialog and the main page at once.
class MessageListLanguage final : public Behaviour {
    QV_COMPONENT(MessageListLanguage)

public:
    static constexpr std::string_view kRowTemplate = "Item";
    static constexpr float kRowGap = 4;

    GameObject* settingBox = nullptr;
    GameObject* pauseBox = nullptr;
    GameObject* contentList = nullptr;
    Label* textTitle = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Update() override;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

private:
    void FillRow(GameObject& row, std::size_t column);
    static void StackRow(GameObject& row, Vector2 firstPosition, int index);
};

}  // namespace qv
