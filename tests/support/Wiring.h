/*
 * Gives tests a component that hands its fields by name to a visitor, so they can be filled or
 * listed without code for each one. Lane does the same for the entries of lanes, which nests one
 * set of fields inside another.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/object/GameObject.h"

namespace qv::testing {

struct Lane {
    int index = 0;
    float width = 5;
    GameObject* marker = nullptr;
    void VisitFields(FieldVisitor& v) {
        v("index", index, FieldRange::Between(0, 2));
        v("width", width);
        v("marker", marker);
    }
};

enum class Mood { calm = 0, eager = 1, wild = 2 };

// A component with one field of every kind, for loading, cloning and dumping.
class Wiring final : public Behaviour {
    QV_COMPONENT(Wiring)

public:
    bool flag = false;
    int count = 0;
    Mood mood = Mood::calm;
    float speed = 1;
    std::string label;
    Vector3 offset;
    Color tint = Color::white();
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    Wiring* partner = nullptr;
    std::vector<GameObject*> items;
    std::vector<std::string> codes;
    std::vector<Lane> lanes;
    // Stays at -1 until Awake copies count here, which shows whether count was filled before Awake
    // ran. It is absent from VisitFields, so a visitor neither sees nor sets it.
    int awakeSawCount = -1;

    void VisitFields(FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("mood", mood);
        v("speed", speed, FieldRange::Positive());
        v("label", label);
        v("offset", offset);
        v("tint", tint);
        v("target", target);
        v("anchor", anchor);
        v("partner", partner);
        v("items", items);
        v("codes", codes);
        v("lanes", lanes);
    }
    void Awake() override { awakeSawCount = count; }
};

}  // namespace qv::testing
