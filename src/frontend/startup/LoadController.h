#pragma once

#include <string>

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class UiImage;

// The loading scene's sequence: the chunk pool (and the characters of listCharacters) are built behind a progress
// bar, then a closing effect plays and the game scene loads. The pools survive the change of scene.
class LoadController final : public Behaviour {
    QV_COMPONENT(LoadController)

public:
    static constexpr float kPoolStartDelay = 1.0f;
    static constexpr float kPollInterval = 0.02f;
    static constexpr float kCloseEffectSeconds = 1.2f;

    std::string nameSceneLoad = "MainGame";
    GameObject* poolTerrains = nullptr;
    GameObject* poolOthers = nullptr;
    UiImage* imgProgress = nullptr;
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    GameObject* effectPanel = nullptr;
    GameObject* listCharacters = nullptr;  // its ListCharacterUse builds behind the bar when this awakes first

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    static OperationTable DeclareOperations();

    // The loading scene starts the sequence once, when this behaviour starts.
    void Start() override { CallStart(); }
    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

private:
    void ShowProgress(float fill);
    bool CharactersBuilt() const;
};

}  // namespace qv
