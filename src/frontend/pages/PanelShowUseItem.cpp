/*
 * Runs a power-up panel on a step counter: ResetTime draws a length, FixedUpdate advances the
 * count and redraws the fill, and a full count leads through SetClosePanel and a delayed
 * DestroyPanel to TakeAway. RemovePanel joins the same path by filling the counter early, and
 * closing_ keeps the path from being entered twice. Panels of one column share the container in
 * Modules, where a closing panel moves those below it up.
 */
#include "frontend/pages/PanelShowUseItem.h"

#include <algorithm>

#include "core/GameServices.h"
#include "core/ItemPanels.h"
#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PanelBody2D.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
constexpr float kCloseAnimationSeconds = 0.3f;

void Push(GameObject& panel) {
    if (auto* body = panel.GetComponent<PanelBody2D>()) body->AddForce(PanelShowUseItem::kSettleForce);
}

bool EndsWithPanel(TypeItems item) {
    return item == TypeItems::sneaker || item == TypeItems::magnet || item == TypeItems::xpoint ||
           item == TypeItems::hoverboard;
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

OperationTable PanelShowUseItem::DeclareOperations() {
    return OperationTable::Of<PanelShowUseItem>({
        {"SetClosePanel", &PanelShowUseItem::SetClosePanel},
        {"DestroyPanel", &PanelShowUseItem::DestroyPanel},
    });
}

void PanelShowUseItem::OnEnable() { ItemPanels::Add(this, codeItemNow); }

void PanelShowUseItem::OnDisable() { ItemPanels::Remove(this); }

void PanelShowUseItem::Start() {
    // A countdown added to a live object registered before its item was set; the entry is renewed here.
    ItemPanels::Add(this, codeItemNow);
    Push(gameObject());
    // A panel its maker has timed already may have been closed in the same frame; it must not count anew.
    if (totalTime == 0) ResetTime(timeUseItem);
    if (Transform* bar = transform().Find("RunTime")) imgProgressBar = bar->gameObject().GetComponent<UiImage>();
}

void PanelShowUseItem::ResetTime(Vector2 newTime) {
    timeUseItem = newTime;
    // The drawn seconds are rounded to a whole number before they become steps, so a range of 10
    // to 10 gives exactly ten seconds' worth.
    totalTime = Modules::SecondsToTimePerFrame(Mathf::RoundToInt(Random::Range(newTime.x, newTime.y)));
    runTimeCool = 0;
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    // A full counter closes the panel even while Counting is false, because FixedUpdate tests it
    // before asking Counting.
    runTimeCool = totalTime;
}

bool PanelShowUseItem::Counting() const {
    // Jetpack and hoverbike panels count in any state short of game over. The others pause outside
    // play and while the rocket, jumper or cable flag is set.
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    return Modules::statusGame == StatusGame::play && !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

void PanelShowUseItem::FixedUpdate() {
    // Game over skips the closing animation, EndPanelItem and the row shift.
    if (Modules::statusGame == StatusGame::over) return TakeAway();
    if (closing_) return;
    // Tested before the increment, so an empty bar stays for one step: a totalTime of 3 shows 2/3,
    // 1/3 and 0, and the fourth step closes. It also keeps a zero totalTime from reaching the
    // division below.
    if (runTimeCool >= totalTime) {
        SetFill(0);
        SetClosePanel();
        return;
    }
    if (Counting()) runTimeCool += 1;
    SetFill(std::clamp(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime), 0.0f, 1.0f));
}

void PanelShowUseItem::SetFill(float amount) {
    if (imgProgressBar != nullptr) imgProgressBar->fillAmount = amount;
}

void PanelShowUseItem::SetClosePanel() {
    if (closing_) return;
    closing_ = true;
    SceneWidgets::FireTrigger(gameObject(), "TriClose");
    Invoke("DestroyPanel", kCloseAnimationSeconds);
}

void PanelShowUseItem::MoveUpOneRow() {
    GameObject* column = Modules::containMesItems;
    if (column == nullptr) return;
    // Slots of equal parity form a column, so a shift is two slots. When slot 1 closes, slots 3
    // and 5 become 1 and 3, while 0, 2 and 4 stay.
    const int parity = numberSlot % 2;
    for (const auto& child : column->children()) {
        auto* other = child->GetComponent<PanelShowUseItem>();
        if (other == nullptr || other == this || !child->activeSelf() || other->numberSlot % 2 != parity ||
            other->numberSlot <= numberSlot)
            continue;
        other->numberSlot -= 2;
        Push(*child);
    }
}

void PanelShowUseItem::DestroyPanel() {
    if (handleContent && EndsWithPanel(codeItemNow)) Services().heroItems->EndPanelItem(codeItemNow);
    MoveUpOneRow();
    ItemPanels::Remove(this);
    TakeAway();
}

void PanelShowUseItem::TakeAway() {
    if (!waitsWhenClosed) return GameObject::Destroy(&gameObject());
    // A pooled panel must come back able to close and to end its power-up. The counters are left
    // alone, so the next use has to call ResetTime or the old count carries on.
    closing_ = false;
    handleContent = true;
    gameObject().SetActive(false);
}

}  // namespace qv
