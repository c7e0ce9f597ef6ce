/*
 * Writes a consumable's total into its label, at Start and again whenever LoadDataNow is called,
 * by name or directly.
 */
#include "frontend/pages/BuyItemController.h"

#include "frontend/pages/ShopItems.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

void BuyItemController::VisitFields(FieldVisitor& v) {
    v("codeItem", codeItem);
    v("textTotal", textTotal);
}

OperationTable BuyItemController::DeclareOperations() {
    return OperationTable::Of<BuyItemController>({{"LoadDataNow", &BuyItemController::LoadDataNow}});
}

void BuyItemController::Start() { LoadDataNow(); }

void BuyItemController::LoadDataNow() {
    // A row without a total label is left alone.
    if (textTotal == nullptr) return;
    // The font is set on each load together with the text, so both follow the texts' current
    // settings.
    textTotal->font = AllLanguages::FontB();
    textTotal->text = ShopItems::TotalText(codeItem);
}

}  // namespace qv
