/*
 * Forwards a click on a language row to the MessageListLanguage on listLanguageBox, which makes
 * the change and closes the list.
 */
#include "frontend/texts/ButtonLanguage.h"

#include "frontend/texts/MessageListLanguage.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

void ButtonLanguage::VisitFields(FieldVisitor& v) {
    v("indexLang", indexLang);
    v("listLanguageBox", listLanguageBox);
}

OperationTable ButtonLanguage::DeclareOperations() {
    return OperationTable::Of<ButtonLanguage>({{"OnClick", &ButtonLanguage::OnClick}});
}

void ButtonLanguage::OnClick() {
    auto* list = listLanguageBox != nullptr ? listLanguageBox->GetComponent<MessageListLanguage>() : nullptr;
    if (list == nullptr) {
        Log::Error("language row '" + gameObject().name + "': listLanguageBox carries no language list");
        return;
    }
    // indexLang is not checked here, because ChangeLanguage refuses a column outside the table.
    list->ChangeLanguage(indexLang);
}

}  // namespace qv
