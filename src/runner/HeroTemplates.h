#pragma once

#include <string_view>

namespace qv {

class GameObject;
class Transform;

// The character templates the catalog instantiates for a run or a menu page. Each is a hero object on
// "ZQD-Hero": a rigid body, the collision shape "Collider" (myCollider), the probe "PointCheckRay" and the
// animated "Model" rig, with the values of its character file (CharacterFile).
class HeroTemplates {
public:
    // The character of a catalog code; nullptr (logged) when its file, model or clips are not sound.
    static GameObject* Create(std::string_view codeHero, Transform* parent = nullptr);
};

}  // namespace qv
