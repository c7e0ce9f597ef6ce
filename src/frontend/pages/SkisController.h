#pragma once

#include <string>

#include "core/Balances.h"
#include "platform/object/Component.h"

namespace qv {

// A hoverboard template's catalog entry: its code, price, data sheet in heroInfoHoverboard and badge.
class SkisController final : public Component {
    QV_COMPONENT(SkisController)

public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;
    std::string iconSale;  // badge sprite; empty hides the badge

    void VisitFields(FieldVisitor& v) override {
        v("idSkis", idSkis);
        v("costSkis", costSkis, FieldRange::Between(0, Balances::kMaxPrice));
        v("noteSkis", noteSkis, FieldRange::AtLeast(0));
        v("iconSale", iconSale);
    }
};

}  // namespace qv
