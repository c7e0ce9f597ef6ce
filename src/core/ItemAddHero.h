#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// Where a worn model sits on one body type: the bone it hangs from and its pose there.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    Vector3 localPoint;
    Vector3 localAngle;
    Vector3 localScale{1, 1, 1};

    void VisitFields(FieldVisitor& v) {
        v("codeBody", codeBody);
        v("nameBoneAdd", nameBoneAdd);
        v("localPoint", localPoint);
        v("localAngle", localAngle);
        v("localScale", localScale);
    }
};

// Carried by a model the hero wears (a board, sneakers, a magnet, a jetpack): one placement per body type.
class ItemAddHero final : public Behaviour {
    QV_COMPONENT(ItemAddHero)

public:
    std::vector<SetupItemBody> setupItem;

    void VisitFields(FieldVisitor& v) override { v("setupItem", setupItem); }
};

}  // namespace qv
