#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// The two catalogs in catalog order. Characters are built from their character files (listCodeHero) into
// inactive templates under this object; boards are template prefabs carrying SkisController. The object
// survives scene changes, and at start both lists go into the hub.
class ListCharacterUse final : public Behaviour {
    QV_COMPONENT(ListCharacterUse)

public:
    std::vector<std::string> listCodeHero;
    std::vector<GameObject*> listHeroUse;
    std::vector<GameObject*> listSkisUse;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

private:
    void BuildHeroes();
    void CheckSkis() const;
};

}  // namespace qv
