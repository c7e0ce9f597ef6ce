#pragma once

#include <string_view>
#include <vector>

#include "core/SetupItemBody.h"
#include "platform/object/Component.h"

namespace qv {

// The attachment records of a model worn by the hero, one per body type.
class ItemAddHero final : public Component {
    QV_COMPONENT(ItemAddHero)

public:
    std::vector<SetupItemBody> setupItem;

    void VisitFields(FieldVisitor& v) override { v("setupItem", setupItem); }

    // The first record for that body type, or none.
    const SetupItemBody* RecordFor(std::string_view codeBody) const;
};

}  // namespace qv
