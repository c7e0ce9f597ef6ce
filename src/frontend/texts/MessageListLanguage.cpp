/*
 * Builds the language list from a template row and applies the chosen column to the interface.
 * StartShowMessage clears the old rows and fills one per supported column, giving each row's
 * ButtonLanguage its column and a pointer back to this object. ChangeLanguage stores the choice in
 * Modules::indexLanguage, through which the table picks its column, saves it, sends refresh
 * messages to the other dialogs and the main camera, and then closes the list.
 */
#include "frontend/texts/MessageListLanguage.h"

#include <string>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/texts/AllLanguages.h"
#include "frontend/texts/ButtonLanguage.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv {

void MessageListLanguage::VisitFields(FieldVisitor& v) {
    v("settingBox", settingBox);
    v("pauseBox", pauseBox);
    v("contentList", contentList);
    v("textTitle", textTitle);
}

OperationTable MessageListLanguage::DeclareOperations() {
    return OperationTable::Of<MessageListLanguage>({
        {"StartShowMessage", &MessageListLanguage::StartShowMessage},
        {"CloseListLanguage", &MessageListLanguage::CloseListLanguage},
    });
}

void MessageListLanguage::Update() {
    if (Input::GetBackKeyDown()) CloseListLanguage();
}

void MessageListLanguage::StartShowMessage() {
    if (textTitle != nullptr) {
        textTitle->text = AllLanguages::Text("menuLanguage");
        textTitle->font = AllLanguages::FontA();
    }
    if (contentList == nullptr) {
        Log::Error("language list: no contentList");
        return;
    }
    Transform& content = contentList->transform();
    Transform* rowTemplate = content.Find(kRowTemplate);
    // Counting down keeps the indexes still to be visited valid when a child goes away. The
    // template is spared because the new rows are copied from it.
    for (int i = content.childCount() - 1; i >= 0; --i) {
        if (Transform* child = content.GetChild(i); child != rowTemplate) GameObject::Destroy(&child->gameObject());
    }
    if (rowTemplate == nullptr) {
        Log::Error("language list: contentList has no row template named Item");
        return;
    }
    const UiRect* templateRect = rowTemplate->gameObject().GetComponent<UiRect>();
    const Vector2 firstPosition = templateRect != nullptr ? templateRect->anchoredPosition : Vector2{};
    int shownRows = 0;
    for (std::size_t column = 0; column < AllLanguages::listLanguage.size(); ++column) {
        if (!AllLanguages::listSupport[column]) continue;
        // Column 0 uses the template itself, so no spare row has to be hidden. The other rows are
        // copied after column 0 was filled, so FillRow must overwrite what they carry over.
        GameObject& row = column == 0 ? rowTemplate->gameObject() : Instantiate(rowTemplate->gameObject(), &content);
        FillRow(row, column);
        // The counter moves only for supported columns, so a skipped one leaves no gap: without
        // column 2, column 3 would take place 2.
        StackRow(row, firstPosition, shownRows++);
    }
}

// Rows are copies of the template, so each is moved down by whole row heights below the template's place.
void MessageListLanguage::StackRow(GameObject& row, Vector2 firstPosition, int index) {
    auto* rect = row.GetComponent<UiRect>();
    if (rect == nullptr) return;
    // The offset is counted from the first row, not from the row before. With rows 60 high and the
    // gap of 4, index 2 sits 2 * 64 = 128 below the first.
    rect->anchoredPosition = {firstPosition.x,
                              firstPosition.y - static_cast<float>(index) * (rect->sizeDelta.y + kRowGap)};
}

void MessageListLanguage::FillRow(GameObject& row, std::size_t column) {
    // Column 0 must keep the template's name, because the next StartShowMessage finds the template
    // by it. Copies get their language code appended, which keeps them apart from it.
    row.name = column == 0 ? std::string(kRowTemplate) : "Item" + std::string(AllLanguages::listLangShort[column]);
    // The icon list is filled at run time and may be shorter than the number of columns; a row
    // beyond its end keeps the image it was copied with.
    if (Transform* avatar = row.transform().Find("Avatar");
        avatar != nullptr && column < AllLanguages::listIconLang.size()) {
        if (auto* image = avatar->gameObject().GetComponent<UiImage>())
            image->sprite = AllLanguages::listIconLang[column];
    }
    if (Transform* name = row.transform().Find("Name")) {
        if (auto* label = name->gameObject().GetComponent<Label>()) {
            label->text = std::string(AllLanguages::listLanguage[column]);
            label->font = AllLanguages::FontAOf(column);
        }
    }
    if (auto* button = row.GetComponent<ButtonLanguage>()) {
        button->indexLang = static_cast<int>(column);
        button->listLanguageBox = &gameObject();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    if (indexLang < 0 || indexLang >= static_cast<int>(AllLanguages::kColumns)) {
        Log::Error("language list: no language column " + std::to_string(indexLang));
        return;
    }
    // The index has to change before the messages below go out, since a dialog that rereads its
    // texts earlier would still get the old language.
    Modules::indexLanguage = indexLang;
    SavedProgress::SaveSettingValue();
    Prefs::Flush();
    if (settingBox != nullptr) settingBox->SendMessage("StartShowMessage");
    if (pauseBox != nullptr) pauseBox->SendMessage("UpdateLanguages");
    if (GameObject* mainCamera = GameObject::Find("MainCamera")) mainCamera->SendMessage("ChangeAllLanguage");
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

}  // namespace qv
