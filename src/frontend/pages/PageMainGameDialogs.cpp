// The links between the main scene's dialogs. Each dialog is a prefab of its own and can name only its own
// objects, so the page, which knows them all, joins the ones that open or refresh one another.
#include "frontend/dialogs/CooldownReward.h"
#include "frontend/dialogs/MessagePauseGame.h"
#include "frontend/dialogs/MessageSetting.h"
#include "frontend/dialogs/MessageTimeCount.h"
#include "frontend/dialogs/TaskDialog.h"
#include "frontend/pages/PageMainGame.h"
#include "frontend/texts/MessageListLanguage.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {

template <typename T>
T* BehaviourOf(GameObject* dialog) {
    return dialog != nullptr ? dialog->GetComponent<T>() : nullptr;
}

// A link the dialog's prefab already sets is kept.
template <typename T>
void LinkIfUnset(T*& field, T* target) {
    if (field == nullptr) field = target;
}

}  // namespace

void PageMainGame::LinkDialogs() const {
    if (auto* pause = BehaviourOf<MessagePauseGame>(mesPauseGame)) {
        LinkIfUnset(pause->countTimeResume, mesCountTime);
        // The pause dialog hands the countdown its number; without one of its own it hands back the countdown's.
        if (auto* count = BehaviourOf<MessageTimeCount>(mesCountTime))
            LinkIfUnset(pause->effectCount, count->effectTimeShow);
    }
    if (auto* setting = BehaviourOf<MessageSetting>(mesSetting)) {
        LinkIfUnset(setting->listLanguages, listLanguageBox);
        LinkIfUnset(setting->quitGameBox, quitGameBox);
    }
    if (auto* list = BehaviourOf<MessageListLanguage>(listLanguageBox)) {
        LinkIfUnset(list->settingBox, mesSetting);
        LinkIfUnset(list->pauseBox, mesPauseGame);
    }
    if (auto* keys = BehaviourOf<CooldownReward>(getKeysBox)) LinkIfUnset(keys->textNumMenu, textTotalKeys);
    if (auto* skis = BehaviourOf<CooldownReward>(getSkisBox)) LinkIfUnset(skis->textNumMenu, textTotalSkis);
}

TaskDialog* PageMainGame::TaskControllerOf(GameObject* box) {
    if (box == nullptr) return nullptr;
    GameObject* holder = box->parentObject();
    TaskDialog* controller = holder != nullptr ? holder->GetComponent<TaskDialog>() : nullptr;
    if (controller == nullptr) Log::Error("task dialog '" + box->Path() + "': its holder carries no task controller");
    return controller;
}

void PageMainGame::RefreshTaskDialogs() const {
    for (GameObject* box : {missionsBox, challengeBox}) {
        if (TaskDialog* controller = TaskControllerOf(box)) controller->StartShowMessage(false);
    }
}

}  // namespace qv
