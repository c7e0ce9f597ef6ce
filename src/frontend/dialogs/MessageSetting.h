#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class Slider;
class UiImage;

// The settings dialog (mesSetting): every press changes its hub setting, shows the new value, takes effect
// at once and saves the settings.
class MessageSetting final : public Behaviour {
    QV_COMPONENT(MessageSetting)

public:
    Label* valueLanguage = nullptr;
    Label* valueVolumeBG = nullptr;
    Label* valueVolumeAT = nullptr;
    Label* valueReducedEffect = nullptr;
    Label* valueSkyEffect = nullptr;
    Label* valueCountryEnemy = nullptr;
    Label* valueCurvedWorld = nullptr;
    Label* valueAntiAliasing = nullptr;
    Label* valueShading = nullptr;
    Label* valueReminder = nullptr;
    UiImage* iconFlag = nullptr;
    Slider* sliderSensitivity = nullptr;
    GameObject* listLanguages = nullptr;
    GameObject* quitGameBox = nullptr;  // asks before the quit button ends the game
    GameObject* curvedWorld = nullptr;
    Label* textTitle = nullptr;
    Label* textLanguage = nullptr;
    Label* textBGMusic = nullptr;
    Label* textAGMusic = nullptr;
    Label* textLevelEffect = nullptr;
    Label* textSkyEffect = nullptr;
    Label* textSensitivity = nullptr;
    Label* textCompetitor = nullptr;
    Label* textCurvedWorld = nullptr;
    Label* textAntiAliasing = nullptr;
    Label* textShading = nullptr;
    Label* textReminder = nullptr;
    Label* textButtonPrivacyPolicy = nullptr;
    Label* textButtonQuitGame = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Update() override;

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    // Automatic -> off -> 2x -> 4x -> automatic; automatic is off on a software rasteriser, else 4x.
    void ButtonAntiAliasing();
    // Automatic -> per pixel (High) -> per vertex (Low) -> automatic; automatic is per vertex on software GL.
    void ButtonShading();
    // Off cancels the pending reminder; on schedules again from the next start.
    void ButtonReminder();
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();

    // Puts the saved curved-world setting into effect, as the dialog's button does.
    static void ApplyCurvedWorld(GameObject* bendingObject);

private:
    void ShowValues();
    void ShowAntiAliasing();
    void Changed();
};

}  // namespace qv
