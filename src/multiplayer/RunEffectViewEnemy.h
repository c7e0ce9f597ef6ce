#pragma once

#include <string>

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class Label;
class UiImage;

// The opponent view panel of an online race: the opponent's avatar and live picture, and the banner that
// tells this player the result, once per race. The banner's end shows the result message and dialog.
class RunEffectViewEnemy final : public Behaviour {
    QV_COMPONENT(RunEffectViewEnemy)

public:
    GameObject* banner = nullptr;
    Label* textMessage = nullptr;
    Color colorWin = Color::Rgb(40, 200, 60);
    Color colorLose = Color::Rgb(220, 40, 40);
    std::string audioEffect;
    UiImage* avatarEnemy = nullptr;
    UiImage* imageCheck = nullptr;
    GameObject* imageLoading = nullptr;
    // How long the banner shows before HideEffect.
    float bannerSeconds = 2;
    bool statusRun = false;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Update() override;

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();

private:
    void CountWin();
};

}  // namespace qv
