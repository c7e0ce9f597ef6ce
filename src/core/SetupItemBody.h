#pragma once

#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/Fields.h"

namespace qv {

// How a worn model sits on one body type: the bone it hangs from and its pose and scale under it.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    Vector3 localPoint;
    Vector3 localAngle;
    Vector3 localScale = Vector3::one();

    void VisitFields(FieldVisitor& v) {
        v("codeBody", codeBody);
        v("nameBoneAdd", nameBoneAdd);
        v("localPoint", localPoint);
        v("localAngle", localAngle);
        v("localScale", localScale);
    }
};

}  // namespace qv
