#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// What a mystery-box reward template pays: its texts (indexInfo into otherNameItemBonus/otherInfoItemBonus)
// and the range its amount is drawn from.
class ItemBonusInformation final : public Behaviour {
    QV_COMPONENT(ItemBonusInformation)

public:
    int codeItem = 0;
    int indexInfo = 0;
    Vector2 valueItem{0, 0};

    void VisitFields(FieldVisitor& v) override {
        v("codeItem", codeItem);
        v("indexInfo", indexInfo);
        v("valueItem", valueItem);
    }
};

}  // namespace qv
