#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

// Puts a character into a scene that has no main page to do it (the hero run, its tests): as soon as the
// run is in play, the character of codeHero stands in the middle lane on the track as the main character.
class HeroSpawner final : public Behaviour {
    QV_COMPONENT(HeroSpawner)

public:
    std::string codeHero = "001";
    GameObject* hero = nullptr;

    void VisitFields(FieldVisitor& v) override {
        v("codeHero", codeHero);
        v("hero", hero);
    }

    void Update() override;

private:
    bool failed_ = false;
};

}  // namespace qv
