/*
 * Changes pages by toggling the active flag of their root objects, and reaches page behaviours by
 * child name and operation name through SendMessage. ReturnToMainPage combines both: it switches
 * the roots first and then messages the object called MainCamera, with flags in Modules deciding
 * which operation is sent.
 */
#include "frontend/pages/PageSwitch.h"

#include <string>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

void PageSwitch::Switch(GameObject* show, GameObject* hide) {
    // Either root may be null; the other half of the switch still happens.
    if (show != nullptr) show->SetActive(true);
    if (hide != nullptr) hide->SetActive(false);
}

bool PageSwitch::Call(GameObject* pageRoot, std::string_view child, std::string_view operation) {
    if (pageRoot == nullptr) {
        Log::Error("page switch: no page root to call " + std::string(operation) + " on");
        return false;
    }
    Transform* found = pageRoot->transform().Find(child);
    if (found == nullptr) {
        Log::Error("page switch: '" + pageRoot->name + "' has no child " + std::string(child));
        return false;
    }
    return found->gameObject().SendMessage(operation);
}

bool PageSwitch::CallMainPage(std::string_view operation) {
    GameObject* camera = GameObject::Find("MainCamera");
    if (camera == nullptr) {
        Log::Error("page switch: no MainCamera carries the main page for " + std::string(operation));
        return false;
    }
    return camera->SendMessage(operation);
}

void PageSwitch::ReturnToMainPage(GameObject* page, bool play) {
    Modules::PlayAudioClipFree(play ? "audioTapPlay" : "audioButton", false);
    if (play) Modules::autoTapPlay = true;
    Switch(Modules::containMainGame, page);
    // A finished run takes precedence over play: ResetGame is sent and CheckTapNow is not.
    // autoTapPlay was set above, so it is already true when ResetGame runs.
    const bool afterRun = Modules::statusGame == StatusGame::over;
    if (afterRun) CallMainPage("ResetGame");
    else if (play) CallMainPage("CheckTapNow");
}

}  // namespace qv
