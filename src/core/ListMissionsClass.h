#pragma once

#include <string>

#include "platform/object/Fields.h"

namespace qv {

class GameObject;

// One kind of mission item: its picture in the dialogs and on the heads-up display, and its object on the track.
struct ListMissionsClass {
    std::string icon;
    GameObject* model = nullptr;

    void VisitFields(FieldVisitor& v) {
        v("icon", icon);
        v("model", model);
    }
};

// One challenge letter: its one-character text and its object on the track.
struct ListChallengeClass {
    std::string value;
    GameObject* model = nullptr;

    void VisitFields(FieldVisitor& v) {
        v("value", value);
        v("model", model);
    }
};

}  // namespace qv
