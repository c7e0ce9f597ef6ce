#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// A consumable row of the shop: shows how many the player owns (or, for the mystery box, that it opens at once).
class BuyItemController final : public Behaviour {
    QV_COMPONENT(BuyItemController)

public:
    int codeItem = 0;
    Label* textTotal = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Start() override;

    void LoadDataNow();
};

}  // namespace qv
