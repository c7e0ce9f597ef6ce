/*
 * Runs the loading sequence as a chain of delayed calls: CallStart publishes the pools, CallRun
 * starts the chunk builder, CheckProgress polls until everything is built, and NextScene changes
 * the scene. The steps find the pool through Modules::poolTerrains. Invoke takes them by name, so
 * its strings must match those in DeclareOperations.
 */
#include "frontend/startup/LoadController.h"

#include "core/Modules.h"
#include "frontend/pages/ListCharacterUse.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"
#include "track/CreatePoolTerrains.h"

namespace qv {

void LoadController::VisitFields(FieldVisitor& v) {
    v("nameSceneLoad", nameSceneLoad);
    v("poolTerrains", poolTerrains);
    v("poolOthers", poolOthers);
    v("imgProgress", imgProgress);
    v("colorStart", colorStart);
    v("colorEnd", colorEnd);
    v("effectPanel", effectPanel);
    v("listCharacters", listCharacters);
}

namespace {
ListCharacterUse* CharactersOf(GameObject* object) {
    return object != nullptr ? object->GetComponent<ListCharacterUse>() : nullptr;
}
}  // namespace

void LoadController::Awake() {
    if (ListCharacterUse* characters = CharactersOf(listCharacters)) characters->BuildBehindLoading();
}

bool LoadController::CharactersBuilt() const {
    const ListCharacterUse* characters = CharactersOf(listCharacters);
    // Without a list object or its ListCharacterUse there is nothing to wait for, so the answer is
    // true and the sequence can finish.
    return characters == nullptr || characters->HeroesBuilt();
}

OperationTable LoadController::DeclareOperations() {
    return OperationTable::Of<LoadController>({
        {"CallStart", &LoadController::CallStart},
        {"CallRun", &LoadController::CallRun},
        {"CheckProgress", &LoadController::CheckProgress},
        {"NextScene", &LoadController::NextScene},
    });
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    ShowProgress(0);
    Invoke("CallRun", kPoolStartDelay);
}

void LoadController::CallRun() {
    auto* builder =
        Modules::poolTerrains != nullptr ? Modules::poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
    // Returning here schedules nothing more, which ends the chain. CheckProgress relies on this
    // and uses the builder without a test of its own.
    if (builder == nullptr) {
        Log::Error("loading: poolTerrains carries no CreatePoolTerrains; the game scene cannot be reached");
        return;
    }
    builder->CallStart();
    Invoke("CheckProgress", kPollInterval);
}

void LoadController::CheckProgress() {
    const float fill = Modules::poolTerrains->GetComponent<CreatePoolTerrains>()->GetPercent();
    ShowProgress(fill);
    // Characters do not count towards the bar, so it may stand full while polling goes on for
    // them.
    if (fill < 1 || !CharactersBuilt()) {
        Invoke("CheckProgress", kPollInterval);
        return;
    }
    if (effectPanel != nullptr) {
        effectPanel->SetActive(true);
        effectPanel->SendMessage("CallClose");
    }
    // The 1.2 seconds leave the closing effect time to play; they pass even when there is no
    // panel.
    Invoke("NextScene", kCloseEffectSeconds);
}

void LoadController::NextScene() {
    CancelInvoke();
    Engine::Current().LoadScene(nameSceneLoad);
}

void LoadController::ShowProgress(float fill) {
    if (imgProgress == nullptr) return;
    imgProgress->fillAmount = fill;
    imgProgress->color = Color::Lerp(colorStart, colorEnd, fill);
}

}  // namespace qv
