#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// The two catalogs in catalog order. Characters are built from their character files (listCodeHero) into
// inactive templates under this object; boards are template prefabs carrying SkisController. The object
// survives scene changes, and at start both lists go into the hub. Behind a loading screen that asks for it before
// this awakes, the characters are built one per physics step instead, and the hub gets them once all are.
class ListCharacterUse final : public Behaviour {
    QV_COMPONENT(ListCharacterUse)

public:
    std::vector<std::string> listCodeHero;
    std::vector<GameObject*> listHeroUse;
    std::vector<GameObject*> listSkisUse;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void BuildBehindLoading() { behindLoading_ = true; }
    bool HeroesBuilt() const { return nextHero_ >= listCodeHero.size(); }

private:
    Transform& Holder();
    void BuildHero(const std::string& code);
    void BuildHeroes();
    void CheckSkis() const;

    bool behindLoading_ = false;
    std::size_t nextHero_ = 0;
    GameObject* holder_ = nullptr;
};

}  // namespace qv
