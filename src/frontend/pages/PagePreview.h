#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class GameObject;

// Opens a results page on its own, as after a run with the given score and coins: for preview scenes that
// show a page without the main scene around it.
class PagePreview final : public Behaviour {
    QV_COMPONENT(PagePreview)

public:
    GameObject* containAchievement = nullptr;
    float scorePlayer = 0;
    int coinPlayer = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace qv
