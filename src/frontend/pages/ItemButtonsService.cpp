#include "frontend/pages/ItemButtonsService.h"

#include "frontend/pages/ButtonItemBuy.h"
#include "platform/object/GameObject.h"

namespace qv {

bool ItemButtonsService::IsHeadStartButton(const GameObject& button) {
    const auto* item = button.GetComponent<ButtonItemBuy>();
    return item != nullptr && item->codeItem == ButtonItemBuy::kHeadStart;
}

}  // namespace qv
