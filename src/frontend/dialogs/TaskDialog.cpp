/*
 * Runs a dialog around one task text, which a derived class locates through Kind() and draws in
 * SetValueContent. Opening it shows the task held in dataUse, or fetches one with GetValueTask
 * when that is empty. A usable reply goes to dataNew and becomes dataUse in GetNewTask, at once
 * under autoGet or else on the button's press. The wording of that button is the state a press
 * acts on, so label and data have to change together.
 */
#include "frontend/dialogs/TaskDialog.h"

#include "core/DialogBox.h"
#include "frontend/texts/AllLanguages.h"
#include "online/BoardText.h"
#include "online/DailyTasks.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
void SetShown(Label* label, bool shown) {
    if (label != nullptr) label->gameObject().SetActive(shown);
}
}  // namespace

void TaskDialog::VisitFields(FieldVisitor& v) {
    v("messageBox", messageBox);
    v("parentContent", parentContent);
    v("iconResult", iconResult);
    v("numResult", numResult);
    v("imageButApplyCancel", imageButApplyCancel);
    v("textApplyCancel", textApplyCancel);
    v("colorApply", colorApply);
    v("colorCancel", colorCancel);
    v("textTitle", textTitle);
    v("textInfo", textInfo);
    v("textNote", textNote);
    v("textNoContent", textNoContent);
    v("requestTime", requestTime);
    v("maxTime", maxTime);
}

OperationTable TaskDialog::DeclareOperations() {
    // A sent StartShowMessage reaches RefreshMessage, since the method of that name needs an
    // argument.
    return OperationTable::Of<TaskDialog>({
        {"StartShowMessage", &TaskDialog::RefreshMessage},
        {"UpdateLanguage", &TaskDialog::UpdateLanguage},
        {"ButtonApplyCancelClick", &TaskDialog::ButtonApplyCancelClick},
        {"ButtonCloseClick", &TaskDialog::ButtonCloseClick},
    });
}

void TaskDialog::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // Starts from the empty view, which stays up while a request is under way and when it fails.
    HandleFailLoad();
    const TaskKind kind = Kind();
    if (kind.dataUse.empty()) {
        StartCoroutine(GetValueTask());
        return;
    }
    // The struct is const but its members are references, so this writes the field itself. With a
    // task already held, the next one fetched waits for the button.
    kind.autoGet = false;
    // Reset first, so the view shows the reward this task pays now.
    kind.reset();
    ShowTask(kind.dataUse);
    SetButton("menuCancel", colorCancel);
}

void TaskDialog::RefreshMessage() { StartShowMessage(false); }

void TaskDialog::UpdateLanguage() {
    const TaskKind kind = Kind();
    const std::string& fontA = AllLanguages::FontA();
    const std::string& fontB = AllLanguages::FontB();
    AllLanguages::Show(textTitle, kind.titleKey, fontA);
    AllLanguages::Show(textInfo, kind.infoKey, fontB);
    AllLanguages::Show(textNote, kind.noteKey, fontB);
    AllLanguages::Show(textNoContent, kind.noContentKey, fontA);
    AllLanguages::Show(textApplyCancel, kind.dataUse.empty() ? "menuApply" : "menuCancel", fontA);
}

void TaskDialog::ButtonApplyCancelClick() {
    DialogBox::PlayButtonSound();
    const TaskKind kind = Kind();
    // Cancelling drops the held task, saves the empty text and fetches again. With no task on view
    // the press only closes the dialog; otherwise it accepts the task shown.
    if (ButtonSaysCancel()) {
        SetButton("menuApply", colorApply);
        kind.dataUse.clear();
        kind.saveUse();
        StartCoroutine(GetValueTask());
    } else if (textNoContent != nullptr && textNoContent->gameObject().activeSelf()) {
        ButtonCloseClick();
    } else {
        GetNewTask();
    }
}

void TaskDialog::ButtonCloseClick() {
    Kind().saveUse();
    DialogBox::PlayButtonSound();
    DialogBox::Close(messageBox);
}

Routine TaskDialog::GetValueTask() {
    const TaskKind kind = Kind();
    WebForm form;
    form.AddField("table", kind.table);
    const auto request = client_.Post(kind.link, form);
    co_await client_.WaitReply(*request, requestTime, maxTime);
    const std::string reply = ServiceClient::ReplyText(*request);
    // A reply counts only if it has exactly the expected number of parts and, unless isNew is set,
    // differs from dataOld. With fields at 3, "a;b" gives 2 parts and leaves the dialog on its
    // empty view.
    const bool usable = !BoardText::IsNothing(reply) && BoardText::Split(reply, ';').size() == kind.fields &&
                        (kind.isNew || reply != kind.dataOld);
    if (!usable) {
        HandleFailLoad();
        co_return;
    }
    kind.dataNew = reply;
    ShowTask(reply);
    SetButton("menuApply", colorApply);
    if (kind.autoGet) GetNewTask();
}

void TaskDialog::HandleFailLoad() {
    SetButton("menuApply", colorApply);
    SetShown(textNoContent, true);
    if (parentContent != nullptr) parentContent->SetActive(false);
}

void TaskDialog::ShowTask(std::string_view data) {
    SetShown(textNoContent, false);
    if (parentContent != nullptr) parentContent->SetActive(true);
    SetValueContent(data);
}

void TaskDialog::GetNewTask() {
    const TaskKind kind = Kind();
    SetButton("menuCancel", colorCancel);
    // saveUse takes no argument, so the field must hold the accepted task before the call.
    kind.dataUse = kind.dataNew;
    kind.saveUse();
    kind.reset();
    kind.autoGet = false;
}

void TaskDialog::SetButton(std::string_view key, Color color) {
    if (textApplyCancel != nullptr) textApplyCancel->text = AllLanguages::Text(key);
    if (imageButApplyCancel != nullptr) imageButApplyCancel->color = color;
}

bool TaskDialog::ButtonSaysCancel() const {
    if (textApplyCancel == nullptr) return false;
    // Compares with the word in each language column, because the label may have been written
    // before the language changed. A missing label counts as not saying cancel.
    for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
        if (textApplyCancel->text == AllLanguages::Text("menuCancel", column)) return true;
    }
    return false;
}

void TaskDialog::ShowReward(int indexBonus, std::string_view amount) {
    if (iconResult != nullptr) iconResult->sprite = DailyTasks::IconAt(indexBonus);
    if (numResult != nullptr) numResult->text = "x" + std::string(amount);
}

}  // namespace qv
