/*
 * Gives physics tests an engine, short builders for boxes, bodies and floors, and a probe that
 * turns callbacks into a list to check. A test builds its objects, attaches a probe, advances time
 * with fixed steps and then queries the probe. The builders return references to what they add, so
 * fields can still be set before the first step.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace qv::testing {

enum class ContactKind { enter, exit, triggerEnter, triggerExit };

struct ContactEvent {
    ContactKind kind;
    // Copied out of the object during the callback, so it stays readable after that object is
    // destroyed.
    std::string other;
    int otherLayer = -1;
    // Stays empty for trigger events, whose callbacks hand over only the other collider.
    ContactList contacts;
};

// Writes down every contact and trigger callback its object receives.
class ContactProbe final : public Behaviour {
    QV_COMPONENT(ContactProbe)

public:
    // Kept in the order the callbacks arrive. A later callback can reallocate the vector, so
    // references to its elements should not be held across a step.
    std::vector<ContactEvent> events;

    void OnCollisionEnter(const Collision& c) override {
        events.push_back({ContactKind::enter, c.gameObject->name, c.otherLayer(), c.contacts});
    }
    void OnCollisionExit(const Collision& c) override {
        events.push_back({ContactKind::exit, c.gameObject->name, c.otherLayer(), c.contacts});
    }
    void OnTriggerEnter(Collider& other) override {
        events.push_back({ContactKind::triggerEnter, other.gameObject().name, other.gameObject().layer(), {}});
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back({ContactKind::triggerExit, other.gameObject().name, other.gameObject().layer(), {}});
    }

    int Count(ContactKind kind) const {
        int count = 0;
        for (const ContactEvent& event : events) count += event.kind == kind ? 1 : 0;
        return count;
    }
    std::vector<std::string> Others(ContactKind kind) const {
        std::vector<std::string> names;
        for (const ContactEvent& event : events) {
            if (event.kind == kind) names.push_back(event.other);
        }
        return names;
    }
};

// An engine, and boxes and bodies built the way scenes build them.
class PhysicsFixture : public ::testing::Test {
protected:
    Engine engine;

    static GameObject& Box(std::string name, Vector3 position, Vector3 size = Vector3::one(), int layer = 0,
                           Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(std::move(name), parent);
        object.SetLayer(layer);
        // Local to the parent: for a child box this is an offset, for a root box the world
        // position.
        object.transform().SetLocalPosition(position);
        // The size is filled in after the collider has been added, so the collider has to pick up
        // changes to its fields.
        object.AddComponent<BoxCollider>().size = size;
        return object;
    }
    static Rigidbody& Body(GameObject& object) { return object.AddComponent<Rigidbody>(); }
    static ContactProbe& Probe(GameObject& object) { return object.AddComponent<ContactProbe>(); }
    // A wide floor whose top is at y = 0.5.
    static GameObject& Floor(std::string name = "Floor", int layer = 0) {
        return Box(std::move(name), {0, 0, 0}, {20, 1, 20}, layer);
    }

    void Step(int steps = 1) {
        // A fixed 0.02 s per tick makes 50 steps one second, which the expected falls and
        // distances in the tests rely on.
        for (int i = 0; i < steps; ++i) engine.Tick(0.02f);
    }
};

}  // namespace qv::testing
