#pragma once

#include <string_view>

namespace qv {

class GameObject;
class Transform;

// The character templates the catalog instantiates for a run or a menu page. Each is a hero object on
// "ZQD-Hero": a rigid body, the collision shape "Collider" (myCollider), the probe "PointCheckRay" and
// the animated "Model" rig, with the character's own movement values.
class HeroTemplates {
public:
    // Character "001", Max. Its clips are registered on first use; nullptr (logged) when they are not sound.
    static GameObject* CreateMax(Transform* parent = nullptr);
    // The character of a catalog code; nullptr (logged) for a code that has no template.
    static GameObject* Create(std::string_view codeHero, Transform* parent = nullptr);
};

}  // namespace qv
