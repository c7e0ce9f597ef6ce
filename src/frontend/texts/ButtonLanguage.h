#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// A row of the language list: a click chooses the row's language column.
class ButtonLanguage final : public Behaviour {
    QV_COMPONENT(ButtonLanguage)

public:
    int indexLang = 0;
    GameObject* listLanguageBox = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void OnClick();
};

}  // namespace qv
