#pragma once

#include <nlohmann/json.hpp>

#include "platform/object/FieldCopy.h"

namespace qv {

class Component;
class GameObject;

// JSON pictures of objects and their public fields, for tests and the headless report.
class StateDump {
public:
    // References appear as object paths; lists and records as arrays and objects.
    static nlohmann::json Fields(const Component& component);
    // The fields of any field list, such as a record of static members.
    static nlohmann::json Fields(const FieldWalk& walk);
    static nlohmann::json Object(GameObject& object, bool withChildren = true);
};

}  // namespace qv
