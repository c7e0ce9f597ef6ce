#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"

namespace qv {
namespace {

class Shape : public Behaviour {
    QV_COMPONENT(Shape)
};
// Derives without naming itself: it shares Shape's type name, and must still be told from a plain Shape.
class Square : public Shape {};
class Circle final : public Shape {
    QV_COMPONENT(Circle)
};
// Not a component: found by the cast across from a component that also is one.
class Rolling {
public:
    virtual ~Rolling() = default;
};
class Wheel final : public Behaviour, public Rolling {
    QV_COMPONENT(Wheel)
};

struct Found {
    bool shape, square, circle, behaviour, rolling;
    bool operator==(const Found&) const = default;
};

template <class T>
Found FindOn(GameObject& object) {
    const GameObject& seen = object;
    EXPECT_EQ(object.GetComponent<T>() != nullptr, seen.GetComponent<T>() != nullptr);
    return {object.GetComponent<Shape>() != nullptr, object.GetComponent<Square>() != nullptr,
            object.GetComponent<Circle>() != nullptr, object.GetComponent<Behaviour>() != nullptr,
            object.GetComponent<Rolling>() != nullptr};
}

TEST(ComponentType, AComponentIsFoundByItsOwnClassAndEveryBaseAndByNoOther) {
    Engine engine;
    GameObject& shape = GameObject::Create("Shape");
    shape.AddComponent<Shape>();
    GameObject& square = GameObject::Create("Square");
    square.AddComponent<Square>();
    GameObject& circle = GameObject::Create("Circle");
    circle.AddComponent<Circle>();
    GameObject& wheel = GameObject::Create("Wheel");
    Wheel& added = wheel.AddComponent<Wheel>();
    GameObject& empty = GameObject::Create("Empty");

    // Asked twice each, in both orders, so that an answer remembered for one class is never given for another.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(FindOn<Square>(square), (Found{true, true, false, true, false}));
        EXPECT_EQ(FindOn<Square>(shape), (Found{true, false, false, true, false}));
        EXPECT_EQ(FindOn<Circle>(circle), (Found{true, false, true, true, false}));
        EXPECT_EQ(FindOn<Rolling>(wheel), (Found{false, false, false, true, true}));
        EXPECT_EQ(FindOn<Shape>(empty), (Found{false, false, false, false, false}));
    }
    EXPECT_EQ(wheel.GetComponent<Rolling>(), static_cast<Rolling*>(&added));
    EXPECT_EQ(wheel.GetComponent<Behaviour>(), static_cast<Behaviour*>(&added));
}

TEST(ComponentType, AllOfAClassAreGatheredFromTheObjectAndItsChildren) {
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    Circle& own = parent.AddComponent<Circle>();
    parent.AddComponent<Wheel>();
    GameObject& child = GameObject::Create("Child", &parent.transform());
    Square& below = child.AddComponent<Square>();

    std::vector<Shape*> shapes;
    parent.GetComponentsInChildren(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&own, &below}));
    EXPECT_EQ(parent.GetComponentInChildren<Square>(), &below);
}

}  // namespace
}  // namespace qv
