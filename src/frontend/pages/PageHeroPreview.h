#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// Opens the character and board page on its own with a given coin balance: for preview scenes that show
// the page without the main scene around it.
class PageHeroPreview final : public Behaviour {
    QV_COMPONENT(PageHeroPreview)

public:
    GameObject* containHeroConstruct = nullptr;
    int coinPlayer = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace qv
