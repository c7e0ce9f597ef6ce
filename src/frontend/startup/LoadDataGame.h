#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// Prepares the hub when the loading scene is created, before anything else runs there: counts the launch
// and loads the saved progress and settings (the interface language with them).
class LoadDataGame final : public Behaviour {
    QV_COMPONENT(LoadDataGame)

public:
    GameObject* listResources = nullptr;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace qv
