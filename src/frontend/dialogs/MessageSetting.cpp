/*
 * Drives the settings dialog: a press steps one value held in Modules, which is the only copy the
 * dialog works on, and the labels are then redrawn from it. StartShowMessage fills in captions,
 * flag, values and slider when the dialog opens. The toggles and cycles then follow one path:
 * change the Modules value, put it into effect where a call is needed, and end in Changed, which
 * refreshes the labels and saves. The slider takes its own shorter path without redrawing. The
 * language list and the quit question are separate dialogs that this one opens by message.
 */
#include "frontend/dialogs/MessageSetting.h"

#include <string>

#include "core/DialogBox.h"
#include "core/Modules.h"
#include "core/SceneMusic.h"
#include "data/SavedProgress.h"
#include "frontend/dialogs/LinkSettings.h"
#include "frontend/reminders/CallNotifications.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Log.h"
#include "platform/device/SystemBrowser.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {

constexpr int kEffectsHigh = 0;
constexpr int kEffectsMedium = 1;
constexpr int kEffectsLow = 2;

std::string_view OnOff(bool on) { return on ? "menuOn" : "menuOff"; }

// Returns a text key, not the text itself. A level outside 0..2 reads as high, and NextEffectLevel
// turns such a value into high on the next press.
std::string_view EffectLevelKey(int level) {
    if (level == kEffectsLow) return "menuLow";
    if (level == kEffectsMedium) return "menuMedium";
    return "menuHigh";
}

// Samples per pixel as saved; 1 is no anti-aliasing.
int NextAntiAliasing(int samples) {
    if (samples == RenderQuality::kAutomatic) return 1;
    if (samples == 1) return 2;
    if (samples == 2) return RenderQuality::kMostSamples;
    // Reached from the highest sample count and also from a saved number outside the cycle, so a
    // stray value such as 3 returns to automatic instead of getting stuck.
    return RenderQuality::kAutomatic;
}

int NextShadingPath(int path) {
    if (path == RenderQuality::kAutomatic) return RenderQuality::kPerPixel;
    if (path == RenderQuality::kPerPixel) return RenderQuality::kPerVertex;
    // Per vertex and unlisted values both end here, which matches ShadingKey showing unlisted
    // values as automatic.
    return RenderQuality::kAutomatic;
}

std::string_view ShadingKey(int path) {
    if (path == RenderQuality::kPerPixel) return "menuHigh";
    if (path == RenderQuality::kPerVertex) return "menuLow";
    return "menuAuto";
}

// High -> Low -> Medium -> High.
int NextEffectLevel(int level) {
    if (level == kEffectsHigh) return kEffectsLow;
    if (level == kEffectsLow) return kEffectsMedium;
    return kEffectsHigh;
}

}  // namespace

// The strings are the names the visitor knows the fields by, so renaming a member must leave its
// string alone unless the data that uses it changes too.
void MessageSetting::VisitFields(FieldVisitor& v) {
    v("valueLanguage", valueLanguage);
    v("valueVolumeBG", valueVolumeBG);
    v("valueVolumeAT", valueVolumeAT);
    v("valueReducedEffect", valueReducedEffect);
    v("valueSkyEffect", valueSkyEffect);
    v("valueCountryEnemy", valueCountryEnemy);
    v("valueCurvedWorld", valueCurvedWorld);
    v("valueAntiAliasing", valueAntiAliasing);
    v("valueShading", valueShading);
    v("valueReminder", valueReminder);
    v("iconFlag", iconFlag);
    v("sliderSensitivity", sliderSensitivity);
    v("listLanguages", listLanguages);
    v("quitGameBox", quitGameBox);
    v("curvedWorld", curvedWorld);
    v("textTitle", textTitle);
    v("textLanguage", textLanguage);
    v("textBGMusic", textBGMusic);
    v("textAGMusic", textAGMusic);
    v("textLevelEffect", textLevelEffect);
    v("textSkyEffect", textSkyEffect);
    v("textSensitivity", textSensitivity);
    v("textCompetitor", textCompetitor);
    v("textCurvedWorld", textCurvedWorld);
    v("textAntiAliasing", textAntiAliasing);
    v("textShading", textShading);
    v("textReminder", textReminder);
    v("textButtonPrivacyPolicy", textButtonPrivacyPolicy);
    v("textButtonQuitGame", textButtonQuitGame);
}

// Methods are bound to names here because dialogs reach each other by name, as with
// SendMessage("StartShowMessage"). A renamed string would no longer match its senders.
OperationTable MessageSetting::DeclareOperations() {
    return OperationTable::Of<MessageSetting>({
        {"StartShowMessage", &MessageSetting::StartShowMessage},
        {"ButtonLanguageClick", &MessageSetting::ButtonLanguageClick},
        {"ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick},
        {"ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick},
        {"ButtonReducedEffects", &MessageSetting::ButtonReducedEffects},
        {"SliderSensitivity", &MessageSetting::SliderSensitivity},
        {"ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy},
        {"ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld},
        {"ButtonAntiAliasing", &MessageSetting::ButtonAntiAliasing},
        {"ButtonShading", &MessageSetting::ButtonShading},
        {"ButtonReminder", &MessageSetting::ButtonReminder},
        {"ButtonCloseMessage", &MessageSetting::ButtonCloseMessage},
        {"ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy},
        {"ButtonQuitGame", &MessageSetting::ButtonQuitGame},
    });
}

void MessageSetting::Update() {
    const auto shown = [](const GameObject* dialog) { return dialog != nullptr && dialog->activeInHierarchy(); };
    // The back key belongs to the language list or the quit question while one of them is showing,
    // so this dialog must not close underneath it. A dialog that is not assigned counts as not
    // shown.
    if (!shown(listLanguages) && !shown(quitGameBox) && Input::GetBackKeyDown()) ButtonCloseMessage();
}

void MessageSetting::StartShowMessage() {
    const std::size_t column = AllLanguages::Column();
    // The flag keeps its earlier sprite when the icon list has no entry for the current language
    // column.
    if (iconFlag != nullptr && column < AllLanguages::listIconLang.size())
        iconFlag->sprite = AllLanguages::listIconLang[column];
    AllLanguages::Show(textTitle, "menuSetting");
    AllLanguages::Show(textLanguage, "menuLanguage");
    AllLanguages::Show(textBGMusic, "menuBGMusic");
    AllLanguages::Show(textAGMusic, "menuActionSound");
    AllLanguages::Show(textLevelEffect, "menuLevelEffect");
    AllLanguages::Show(textSkyEffect, "menuSkyEffect");
    AllLanguages::Show(textSensitivity, "menuSensitivity");
    AllLanguages::Show(textCompetitor, "menuCompititor");
    AllLanguages::Show(textCurvedWorld, "menuCurvedWorld");
    AllLanguages::Show(textAntiAliasing, "menuAntiAliasing");
    AllLanguages::Show(textShading, "menuShading");
    AllLanguages::Show(textReminder, "menuReminder");
    AllLanguages::Show(textButtonPrivacyPolicy, "menuPrivacyPolicy");
    AllLanguages::Show(textButtonQuitGame, "menuQuitGame");
    ShowValues();
    // The stored sensitivity is a whole percentage and the slider works in fractions, so 50
    // becomes 0.5. SliderSensitivity does the reverse.
    if (sliderSensitivity != nullptr)
        sliderSensitivity->SetValue(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

// Reads everything back from Modules, so it can run after any change without knowing which setting
// moved. For the settings held as 1 or 0, only 1 counts as on.
void MessageSetting::ShowValues() {
    if (valueLanguage != nullptr) {
        valueLanguage->text = std::string(AllLanguages::listLangShort[AllLanguages::Column()]);
        valueLanguage->font = AllLanguages::FontA();
    }
    AllLanguages::Show(valueVolumeBG, OnOff(Modules::volumeBackground == 1));
    AllLanguages::Show(valueVolumeAT, OnOff(Modules::volumeAction == 1));
    AllLanguages::Show(valueReducedEffect, EffectLevelKey(Modules::reducedEffect));
    AllLanguages::Show(valueSkyEffect, OnOff(Modules::skyEffect == 1));
    AllLanguages::Show(valueCountryEnemy, Modules::countryEnemy == 1 ? "menuCountry" : "menuFriend");
    AllLanguages::Show(valueCurvedWorld, OnOff(Modules::curvedWorld == 1));
    AllLanguages::Show(valueReminder, OnOff(Modules::reminderOn == 1));
    ShowAntiAliasing();
    AllLanguages::Show(valueShading, ShadingKey(Modules::shadingPath));
}

// "2x" and "4x" read the same in every language.
void MessageSetting::ShowAntiAliasing() {
    const int samples = Modules::antiAliasing;
    // The sample counts are written as numbers, so 2 becomes "2x" with no text key involved, and
    // the font has to be set by hand. The remaining values go through the translated texts below.
    if (samples == 2 || samples == RenderQuality::kMostSamples) {
        if (valueAntiAliasing == nullptr) return;
        valueAntiAliasing->text = std::to_string(samples) + "x";
        valueAntiAliasing->font = AllLanguages::FontA();
        return;
    }
    AllLanguages::Show(valueAntiAliasing, samples == 1 ? "menuOff" : "menuAuto");
}

// Call this only after the Modules value has been set, since the labels are drawn from there and
// an earlier call would show the old state. The flush comes last so that it covers the values just
// saved.
void MessageSetting::Changed() {
    ShowValues();
    SavedProgress::SaveSettingValue();
    Prefs::Flush();
}

void MessageSetting::ButtonLanguageClick() {
    DialogBox::PlayButtonSound();
    if (listLanguages == nullptr) return;
    DialogBox::Open(listLanguages);
    // The list is opened first and then told by name to fill itself in, so this class needs no
    // knowledge of its type.
    listLanguages->SendMessage("StartShowMessage");
}

void MessageSetting::ButtonVolumeBGClick() {
    DialogBox::PlayButtonSound();
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    Changed();
    // The music restarts only after the new volume is in Modules, so that it starts under the new
    // setting and not the old one.
    SceneMusic::RestartPlaying();
}

void MessageSetting::ButtonVolumeATClick() {
    // The click is requested before the value flips, so the press that switches action sounds off
    // still asks for its click under the old setting.
    DialogBox::PlayButtonSound();
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    Changed();
}

void MessageSetting::ButtonReducedEffects() {
    DialogBox::PlayButtonSound();
    Modules::reducedEffect = NextEffectLevel(Modules::reducedEffect);
    Changed();
}

void MessageSetting::SliderSensitivity() {
    if (sliderSensitivity == nullptr) return;
    // Rounding to whole percentages makes small movements count as no change: with 50 stored, a
    // slider at 0.503 gives 50 and the method returns on the next line, without an update or a
    // write to the store.
    const int value = Mathf::RoundToInt(sliderSensitivity->value * 100.0f);
    if (value == Modules::valueSensitivity) return;
    Modules::valueSensitivity = value;
    // Has to follow the assignment, because it takes no argument and works from the value just
    // stored.
    Modules::UpdateValueSensitivity();
    SavedProgress::SaveSettingValue();
    Prefs::Flush();
}

void MessageSetting::ButtonCountryEnemy() {
    DialogBox::PlayButtonSound();
    Modules::countryEnemy = Modules::countryEnemy == 1 ? 0 : 1;
    Changed();
}

void MessageSetting::ButtonCurvedWorld() {
    DialogBox::PlayButtonSound();
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    // Uses the value just flipped, so the bend and its object switch before the labels are
    // redrawn.
    ApplyCurvedWorld(curvedWorld);
    Changed();
}

void MessageSetting::ButtonAntiAliasing() {
    DialogBox::PlayButtonSound();
    Modules::antiAliasing = NextAntiAliasing(Modules::antiAliasing);
    // The renderer receives the raw setting, including the automatic marker, and so does the saved
    // value. Choosing automatic therefore does not freeze it to a particular sample count.
    RenderQuality::SetSamplesPerPixel(Modules::antiAliasing);
    Changed();
}

void MessageSetting::ButtonShading() {
    DialogBox::PlayButtonSound();
    Modules::shadingPath = NextShadingPath(Modules::shadingPath);
    RenderQuality::SetShading(Modules::shadingPath);
    Changed();
}

void MessageSetting::ButtonReminder() {
    DialogBox::PlayButtonSound();
    Modules::reminderOn = Modules::reminderOn == 1 ? 0 : 1;
    // Tests the value after the flip, so only the press that switches reminders off cancels what
    // is pending.
    if (Modules::reminderOn == 0) CallNotifications::CancelPending();
    Changed();
}

// Static and given the object to switch, so the saved setting can be applied without an open
// dialog. With a null object only the global bend changes.
void MessageSetting::ApplyCurvedWorld(GameObject* bendingObject) {
    const bool on = Modules::curvedWorld == 1;
    CurvedWorld::SetEnabled(on);
    if (bendingObject != nullptr) bendingObject->SetActive(on);
}

// Nothing is saved here, because each change was already saved when it was made.
void MessageSetting::ButtonCloseMessage() {
    DialogBox::PlayButtonSound();
    DialogBox::Close(&gameObject());
}

void MessageSetting::ButtonPrivacyPolicy() { SystemBrowser::Open(LinkSettings::Get().privacyPolicyUrl); }

// Only asks the question and does not end the game itself. Without the question dialog the press
// is logged and the game goes on, so a missing link cannot turn into an unconfirmed quit.
void MessageSetting::ButtonQuitGame() {
    DialogBox::PlayButtonSound();
    if (quitGameBox == nullptr) {
        Log::Error("the settings' quit button needs its question, quitGameBox, before it can quit");
        return;
    }
    DialogBox::Open(quitGameBox);
    quitGameBox->SendMessage("StartShowMessage");
}

}  // namespace qv
