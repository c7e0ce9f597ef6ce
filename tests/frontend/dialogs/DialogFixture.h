/*
 * Builds a small scene of dialogs on a live engine, so tests can press their buttons and step time
 * without the full main page. SetUp resets the hub and fills it with new objects; a test then
 * adjusts the hub's values, opens a dialog and reads the result from the hub, the labels or
 * RunEnded. The hub and the fixture hold plain pointers into the engine's scene, so they are valid
 * only until the scene is cleared.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/dialogs/MessageBonusFirst.h"
#include "frontend/dialogs/MessageBuyKeys.h"
#include "frontend/dialogs/MessageSaveMe.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv::testing {

// The run's three dialogs and the result page, wired into the hub as the main page wires them, with a run
// that has just crashed.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hub is static and would otherwise carry one test's values into the next.
        HubState::Restore();
        Modules::statusGame = StatusGame::over;
        // Coins collected in the run, not yet banked; a run that ends adds these 40 to totalCoin.
        Modules::coinPlayer = 40;
        Modules::containMainGame = &GameObject::Create("containMainGame");
        Modules::containAchievement = &Hidden("containAchievement");

        Modules::mesSaveMeBox = &Hidden("mesSaveMeBox");
        saveMe = &Modules::mesSaveMeBox->AddComponent<MessageSaveMe>();
        saveMe->iconCooldown =
            &GameObject::Create("Cooldown", &Modules::mesSaveMeBox->transform()).AddComponent<UiImage>();
        saveMe->textKey = &LabelIn(*Modules::mesSaveMeBox, "TextKey");
        saveMe->totalTextKey = &LabelIn(*Modules::mesSaveMeBox, "TotalKey");
        saveMe->textSaveMe = &LabelIn(*Modules::mesSaveMeBox, "Title");

        Modules::mesNotEnoughKey = &Hidden("mesNotEnoughKey");
        buyKeys = &Modules::mesNotEnoughKey->AddComponent<MessageBuyKeys>();
        buyKeys->textNeedKeys = &LabelIn(*Modules::mesNotEnoughKey, "NeedKeys");
        buyKeys->textTotalKeySave = &LabelIn(*Modules::mesNotEnoughKey, "TotalKeys");

        Modules::bonusFirstBox = &Hidden("bonusFirstBox");
        bonusFirst = &Modules::bonusFirstBox->AddComponent<MessageBonusFirst>();
        bonusFirst->textButtonBonusFirst = &LabelIn(*Modules::bonusFirstBox, "Button");
    }
    void TearDown() override { HubState::Restore(); }

    // A fresh set of dialogs for the next case of a table.
    void StartOver() {
        // The hub is reset before its objects are cleared from the scene, and SetUp then points it
        // at new ones. Values a test put into the hub are lost, so each case sets its own after
        // this call.
        TearDown();
        engine.activeScene().Clear();
        SetUp();
    }
    static GameObject& Hidden(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        return object;
    }
    static Label& LabelIn(GameObject& dialog, const char* name) {
        return GameObject::Create(name, &dialog.transform()).AddComponent<Label>();
    }
    void OpenSaveMe() {
        Modules::mesSaveMeBox->SetActive(true);
        saveMe->StartShowMessage();
    }
    void Steps(int count) {
        // One tick of 0.02 s is one countdown step, so 50 steps make a second.
        for (int i = 0; i < count; ++i) engine.Tick(0.02f);
    }
    // The run went to the result page: the coins were banked.
    static bool RunEnded() { return Modules::containAchievement->activeSelf() && Modules::showScorePlay; }

    Engine engine;
    MessageSaveMe* saveMe = nullptr;
    MessageBuyKeys* buyKeys = nullptr;
    MessageBonusFirst* bonusFirst = nullptr;
};

}  // namespace qv::testing
