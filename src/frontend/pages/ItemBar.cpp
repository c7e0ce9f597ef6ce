/*
 * Fills the hub's button container with a head-start and a score-booster button, each only if the
 * player owns at least one. CreateButtonItemBuys picks the positions and CallButtonItemBuy copies
 * the template and sets its icon, count and lock. ReCreateButtonItemBuys destroys the container's
 * children before running the same creation again, so counts and positions follow the current
 * totals.
 */
#include "frontend/pages/ItemBar.h"

#include "core/Modules.h"
#include "core/SceneWidgets.h"
#include "frontend/pages/ButtonItemBuy.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv {

OperationTable ItemBar::DeclareOperations() {
    return OperationTable::Of<ItemBar>({
        {"CreateButtonItemBuys", &ItemBar::CreateButtonItemBuys},
        {"ReCreateButtonItemBuys", &ItemBar::ReCreateButtonItemBuys},
    });
}

void ItemBar::CreateButtonItemBuys() {
    const bool headStart = Modules::totalHeadStart >= 1;
    if (headStart) CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, ButtonItemBuy::kHeadStart);
    if (Modules::totalScoreBooster >= 1) {
        // The booster closes the gap when it is alone: with a head start owned it sits at y 120,
        // without one at y 0.
        CallButtonItemBuy(0, headStart ? kButtonSpacing : 0, Modules::iconScoreBooster, Modules::totalScoreBooster,
                          ButtonItemBuy::kScoreBooster);
    }
    // Comes after the buttons are made, so a new head-start button is there to be locked.
    Modules::SetAllowHoverbike(false);
}

void ItemBar::ReCreateButtonItemBuys() {
    if (GameObject* bar = Modules::containButtonBuy) {
        for (const auto& button : bar->children()) GameObject::Destroy(button.get());
    }
    CreateButtonItemBuys();
}

GameObject* ItemBar::CallButtonItemBuy(float pointX, float pointY, const std::string& iconButton, int totalTime,
                                       std::string_view codeItem) {
    // Nothing is created when the template or the container is absent; the caller gets nullptr and
    // the log names the object concerned.
    if (panelShowBuyItems == nullptr || Modules::containButtonBuy == nullptr) {
        Log::Error("the item bar on '" + gameObject().name +
                   "' needs panelShowBuyItems and the hub's containButtonBuy");
        return nullptr;
    }
    GameObject& button = Instantiate(*panelShowBuyItems, &Modules::containButtonBuy->transform());
    // Named by its item, so scripts and dumps tell the two buttons apart.
    button.name = std::string(codeItem);
    button.transform().SetLocalRotation(Quaternion::identity());
    button.transform().SetLocalPosition({pointX, pointY, 0});
    // A button laid out by UiRect gets the same point as its anchored position, so both placements
    // agree.
    if (auto* rect = button.GetComponent<UiRect>()) rect->anchoredPosition = {pointX, pointY};
    button.SetActive(true);
    if (auto* item = button.GetComponent<ButtonItemBuy>()) item->codeItem = codeItem;
    if (Transform* icon = button.transform().Find("Icon")) {
        if (auto* image = icon->gameObject().GetComponent<UiImage>()) image->sprite = iconButton;
    }
    SceneWidgets::SetChildText(button, "Number", std::to_string(totalTime));
    // The lock belongs to the head start alone; SetAllowHoverbike keeps it up to date from here on.
    const bool locked = codeItem == ButtonItemBuy::kHeadStart && !Modules::allowUseHoverbike;
    SceneWidgets::SetChildImageEnabled(button, "IconLock", locked);
    SceneWidgets::FireTrigger(button, "TriOpen");
    return &button;
}

}  // namespace qv
