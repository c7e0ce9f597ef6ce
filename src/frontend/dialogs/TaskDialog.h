#pragma once

#include <string>
#include <string_view>

#include "online/ServiceClient.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class GameObject;
class Label;
class UiImage;

// What a daily task dialog works on: its texts, its service request and its hub fields.
struct TaskKind {
    std::string_view titleKey, infoKey, noteKey, noContentKey;
    std::string_view table;
    std::size_t fields;
    std::string& link;
    std::string& dataUse;
    std::string& dataNew;
    std::string& dataOld;
    bool& isNew;
    bool& autoGet;
    void (*saveUse)();
    void (*reset)();
};

// The shape the missions and the challenge dialogs share: a task fetched from the service, shown, accepted
// (automatically on the first occasion of a launch) or cancelled with the one action button.
class TaskDialog : public Behaviour {
public:
    GameObject* messageBox = nullptr;
    GameObject* parentContent = nullptr;
    UiImage* iconResult = nullptr;
    Label* numResult = nullptr;
    UiImage* imageButApplyCancel = nullptr;
    Label* textApplyCancel = nullptr;
    Color colorApply = Color::Rgb(58, 181, 74);
    Color colorCancel = Color::Rgb(222, 68, 55);
    Label* textTitle = nullptr;
    Label* textInfo = nullptr;
    Label* textNote = nullptr;
    Label* textNoContent = nullptr;
    float requestTime = 0.1f;
    float maxTime = 10;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage(bool updateLanguages);
    // StartShowMessage keeping the texts, as the main menu calls it at every reset.
    void RefreshMessage();
    void UpdateLanguage();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();

protected:
    virtual TaskKind Kind() const = 0;
    // Fills the task's own part of the view from its data text.
    virtual void SetValueContent(std::string_view data) = 0;

    void ShowReward(int indexBonus, std::string_view amount);

private:
    Routine GetValueTask();
    void HandleFailLoad();
    void ShowTask(std::string_view data);
    void GetNewTask();
    void SetButton(std::string_view key, Color color);
    bool ButtonSaysCancel() const;

    ServiceClient client_;
};

}  // namespace qv
