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
    void OnDestroy() override;

    // Plays the scene's music again, at the volume of the current setting.
    static void RestartPlaying();

private:
    static inline SceneMusic* playing_ = nullptr;
};

}  // namespace qv
