/*
 * Shows one countdown panel for each running power-up under containMesItems. SetPanelShowItem
 * restarts the panel an item already has; otherwise it chooses a slot, takes a panel from the
 * pool, sets its countdown, shows it and fills it in. No list of panels is kept: the container's
 * children are searched each time, and their numberSlot and codeItemNow are the shared state. Even
 * slots belong to the left column and odd ones to the right.
 */
#include "frontend/pages/CountdownPanelsService.h"

#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "frontend/pages/CountdownPanelPool.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"

namespace qv {

namespace {
// The countdown of a panel shown under the container, or nullptr for a waiting panel or another child.
PanelShowUseItem* ShownPanel(GameObject& child) {
    // Waiting panels stay in the container with an old slot and item, so the searches below must
    // leave them out.
    return CountdownPanelPool::Shown(child) ? child.GetComponent<PanelShowUseItem>() : nullptr;
}

// A closing panel still counts as shown and so holds its slot, which keeps a new panel from being
// placed over it. The container must exist; SetPanelShowItem checks that first.
bool SlotUsed(int slot) {
    for (const auto& child : Modules::containMesItems->children()) {
        if (const PanelShowUseItem* panel = ShownPanel(*child); panel != nullptr && panel->numberSlot == slot)
            return true;
    }
    return false;
}

int HighestUsedSlot() {
    // With no panel shown the result is -1, so the search in ChooseSlot still covers slots 0 and
    // 1.
    int highest = -1;
    for (const auto& child : Modules::containMesItems->children()) {
        if (const PanelShowUseItem* panel = ShownPanel(*child)) highest = std::max(highest, panel->numberSlot);
    }
    return highest;
}
}  // namespace

PanelShowUseItem* CountdownPanelsService::FindPanel(TypeItems item) {
    if (Modules::containMesItems == nullptr) return nullptr;
    for (const auto& child : Modules::containMesItems->children()) {
        if (PanelShowUseItem* panel = ShownPanel(*child); panel != nullptr && panel->codeItemNow == item) return panel;
    }
    return nullptr;
}

bool CountdownPanelsService::IsItemPanelShown(TypeItems item) { return FindPanel(item) != nullptr; }

int CountdownPanelsService::ChooseSlot() {
    // The item bar takes slot 0 while the player owns a consumable to fire.
    const bool itemBar = Modules::totalHeadStart >= 1 || Modules::totalScoreBooster >= 1;
    const int first = itemBar ? 1 : 0;
    const int highest = HighestUsedSlot();
    // Takes the lowest free slot, odd ones only beside the item bar. With the bar and slots 1 and
    // 3 in use, highest is 3 and the search reaches 5, which is free; stopping at highest + 1
    // would miss it.
    for (int k = first; k <= highest + 2; ++k) {
        if (itemBar && k % 2 == 0) continue;
        if (!SlotUsed(k)) return k;
    }
    return first;
}

GameObject& CountdownPanelsService::CreatePanel(int slot) {
    GameObject* templatePanel = slot % 2 == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight;
    Transform* parent = &Modules::containMesItems->transform();
    if (templatePanel == nullptr) {
        // A static is initialised once, so the warning is logged the first time and not for every
        // power-up.
        static const bool told =
            (Log::Warning("power-ups: the countdown panel templates are not set, so the countdowns show nothing"),
             true);
        (void)told;
        // The bare object still carries a countdown, because SetPanelShowItem adds the component
        // when it is missing.
        return GameObject::Create("PanelShowUseItem", parent);
    }
    return CountdownPanelPool::Take(*templatePanel, slot);
}

void CountdownPanelsService::FillPanel(GameObject& panel, TypeItems item, std::string_view icon) {
    if (Transform* iconChild = panel.transform().Find("Icon")) {
        if (auto* image = iconChild->gameObject().GetComponent<UiImage>()) image->sprite = std::string(icon);
    }
    if (Transform* bar = panel.transform().Find("RunTime")) {
        // A reused panel may still have the bar as its last countdown left it, so it starts full
        // again.
        if (auto* image = bar->gameObject().GetComponent<UiImage>()) image->fillAmount = 1;
    }
    // With totalSkis at 3 the hoverboard panel reads "2". Other items write an empty text, which
    // also clears a number left from the panel's last use.
    const std::string number = item == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : "";
    SceneWidgets::SetChildText(panel, "Number", number);
    SceneWidgets::FireTrigger(panel, "TriOpen");
}

void CountdownPanelsService::SetPanelShowItem(TypeItems item, std::string_view icon) {
    if (Modules::containMesItems == nullptr) {
        static const bool told =
            (Log::Warning("power-ups: containMesItems is not set, so no power-up counts down"), true);
        (void)told;
        return;
    }
    // An item picked up again while its panel is shown gets its full time anew instead of a second
    // panel.
    if (PanelShowUseItem* running = FindPanel(item)) {
        SceneWidgets::FireTrigger(running->gameObject(), "TriOpen");
        running->ResetTime(Modules::GetTimeItemUse(item));
        return;
    }
    const int slot = ChooseSlot();
    GameObject& panel = CreatePanel(slot);
    // The countdown is set before the panel wakes so it registers its own item.
    auto* countdown = panel.GetComponent<PanelShowUseItem>();
    if (countdown == nullptr) countdown = &panel.AddComponent<PanelShowUseItem>();
    // This replaces the slot the pool gave the panel. Both have the same parity, so the panel
    // stays in its column.
    countdown->numberSlot = slot;
    countdown->codeItemNow = item;
    // Timed at once, not at its first step: a panel closed in the same frame must not start counting anew.
    countdown->ResetTime(Modules::GetTimeItemUse(item));
    panel.SetActive(true);
    // Filled once active, so the opening trigger goes to a panel that is already shown.
    FillPanel(panel, item, icon);
}

void CountdownPanelsService::PreparePanels() { CountdownPanelPool::Prepare(); }

void CountdownPanelsService::RemovePanels(TypeItems item) {
    if (Modules::containMesItems == nullptr) return;
    for (const auto& child : Modules::containMesItems->children()) {
        // The loop does not stop at the first match, so each shown panel of the item is told to
        // close.
        if (PanelShowUseItem* panel = ShownPanel(*child); panel != nullptr && panel->codeItemNow == item) {
            panel->RemovePanel(true);
        }
    }
}

std::vector<CountdownPanelState> CountdownPanelsService::ShownPanels() {
    // Without the container the result is an empty list, not an error.
    std::vector<CountdownPanelState> shown;
    if (Modules::containMesItems == nullptr) return shown;
    for (const auto& child : Modules::containMesItems->children()) {
        if (const auto* panel = child->GetComponent<PanelShowUseItem>(); panel != nullptr && child->activeSelf()) {
            shown.push_back({panel->codeItemNow, panel->numberSlot, panel->runTimeCool, panel->totalTime});
        }
    }
    return shown;
}

}  // namespace qv
