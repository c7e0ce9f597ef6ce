/*
 * Tells the hub whether a button is the head-start one and passes rebuild requests on to the
 * ItemBar, which is looked up on MainCamera at each call.
 */
#include "frontend/pages/ItemButtonsService.h"

#include <utility>

#include "frontend/pages/ButtonItemBuy.h"
#include "frontend/pages/ItemBar.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"

namespace qv {

// An object without a ButtonItemBuy simply gives false.
bool ItemButtonsService::IsHeadStartButton(const GameObject& button) {
    const auto* item = button.GetComponent<ButtonItemBuy>();
    return item != nullptr && item->codeItem == ButtonItemBuy::kHeadStart;
}

void ItemButtonsService::ReCreateButtonItemBuys() {
    GameObject* page = GameObject::Find("MainCamera");
    if (auto* bar = page != nullptr ? page->GetComponent<ItemBar>() : nullptr) {
        bar->ReCreateButtonItemBuys();
        return;
    }
    // Static, so repeated requests without a bar log one warning per process.
    static bool told = false;
    if (!std::exchange(told, true)) Log::Warning("item bar: no ItemBar on MainCamera; the buttons are not rebuilt");
}

}  // namespace qv
