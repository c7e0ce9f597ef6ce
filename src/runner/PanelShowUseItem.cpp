/*
 * Runs the countdown of one power-up as a panel in a two-column display. FixedUpdate counts steps
 * and shrinks the bar; at the end SetClosePanel starts the closing, and DestroyPanel follows after
 * a delay, ends the power-up and closes the gap in the column. The power-up thus lasts until the
 * panel is gone, not just until the count is full. RemovePanel takes the same path by filling the
 * count.
 */
#include "runner/PanelShowUseItem.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "runner/HeroController.h"

namespace qv {

QV_REGISTER_COMPONENT(PanelShowUseItem);

namespace {
constexpr float kCloseSeconds = 0.3f;
constexpr float kLeftColumn = -490.0f;
constexpr float kRightColumn = 250.0f;
constexpr float kRowHeight = 60.0f;

HeroController* MainHero() {
    return Modules::mainCharacter != nullptr ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}
}  // namespace

void PanelShowUseItem::VisitFields(FieldVisitor& v) {
    v("numberSlot", numberSlot);
    v("codeItemNow", codeItemNow);
    v("timeUseItem", timeUseItem);
    v("totalTime", totalTime);
    v("runTimeCool", runTimeCool);
    v("imgProgressBar", imgProgressBar);
    v("handleContent", handleContent);
}

const OperationTable& PanelShowUseItem::Operations() const {
    static const OperationTable table = OperationTable::Of<PanelShowUseItem>({
        {"SetClosePanel", &PanelShowUseItem::SetClosePanel},
        {"DestroyPanel", &PanelShowUseItem::DestroyPanel},
    });
    return table;
}

Vector2 PanelShowUseItem::SlotPoint(int slot) {
    // Slot 5 is odd, so right column, and 5 / 2 is 2 in whole numbers: the point is (250, 120).
    return {slot % 2 == 0 ? kLeftColumn : kRightColumn, static_cast<float>(slot / 2) * kRowHeight};
}

void PanelShowUseItem::PlaceInSlot() {
    if (auto* rect = gameObject().GetComponent<UiRect>()) rect->anchoredPosition = SlotPoint(numberSlot);
}

void PanelShowUseItem::Start() {
    PlaceInSlot();
    if (imgProgressBar == nullptr) {
        if (Transform* bar = transform().Find("RunTime")) imgProgressBar = bar->gameObject().GetComponent<UiImage>();
    }
}

void PanelShowUseItem::ResetTime(Vector2 newTime) {
    timeUseItem = newTime;
    // The length is drawn between x and y and rounded to whole seconds before it becomes steps;
    // closing_ is untouched, so a panel already closing still goes.
    totalTime = Modules::SecondsToTimePerFrame(Mathf::RoundToInt(Random::Range(newTime.x, newTime.y)));
    runTimeCool = 0;
}

bool PanelShowUseItem::CountsNow(TypeItems codeItem) {
    // A flight must not be paused by the flight flags tested below.
    if (codeItem == TypeItems::jetpack || codeItem == TypeItems::hoverbike) return true;
    return Modules::statusGame == StatusGame::play && !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

void PanelShowUseItem::FixedUpdate() {
    if (Modules::statusGame == StatusGame::over) {
        // Skips DestroyPanel, so the hero is not called and no other panel moves.
        GameObject::Destroy(&gameObject());
        return;
    }
    // Otherwise each step of the closing delay would find the count full and schedule DestroyPanel
    // again.
    if (closing_) return;
    // Tested before counting: with totalTime 150 the 150th counted step empties the bar and the
    // next step closes. After 30 steps the bar stands at 120 / 150 = 0.8.
    if (runTimeCool >= totalTime) {
        if (imgProgressBar != nullptr) imgProgressBar->fillAmount = 0;
        SetClosePanel();
        return;
    }
    if (CountsNow(codeItemNow)) ++runTimeCool;
    if (imgProgressBar != nullptr && totalTime > 0)
        imgProgressBar->fillAmount =
            Mathf::Clamp01(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

// Passing false lets the panel go without ending the power-up; the closing itself starts at the
// next physics step.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

void PanelShowUseItem::SetClosePanel() {
    closing_ = true;
    gameObject().SendMessage("TriClose");
    Invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::EndPowerUp() const {
    HeroController* hero = MainHero();
    if (hero == nullptr) return;
    switch (codeItemNow) {
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        case TypeItems::hoverboard:
            hero->RemoveSkisItem(true);
            break;
        default:
            break;
    }
}

void PanelShowUseItem::MoveHigherPanelsUp() const {
    Transform* column = transform().parent();
    if (column == nullptr) return;
    for (const auto& sibling : column->gameObject().children()) {
        auto* panel = sibling->GetComponent<PanelShowUseItem>();
        if (panel == nullptr || panel == this || panel->numberSlot % 2 != numberSlot % 2) continue;
        if (panel->numberSlot <= numberSlot) continue;
        // Two slots are one row in the same column: when slot 0 goes, 2 becomes 0 and 4 becomes 2,
        // while 1 stays.
        panel->numberSlot -= 2;
        panel->PlaceInSlot();
    }
}

void PanelShowUseItem::DestroyPanel() {
    if (handleContent) EndPowerUp();
    MoveHigherPanelsUp();
    GameObject::Destroy(&gameObject());
}

}  // namespace qv
