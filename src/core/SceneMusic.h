#pragma once

#include <string>

#include "platform/loop/Behaviour.h"

namespace qv {

// Starts the scene's looped music on its own object's source when the scene starts.
class SceneMusic final : public Behaviour {
    QV_COMPONENT(SceneMusic)

public:
    std::string audio = "audioBackgrond";

    void VisitFields(FieldVisitor& v) override { v("audio", audio); }
    void Start() override;
};

}  // namespace qv
