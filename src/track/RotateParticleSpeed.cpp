#include "track/RotateParticleSpeed.h"

#include <algorithm>
#include <vector>

#include "core/EffectLevel.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace qv {

float RotateParticleSpeed::AngleFor(int width, int height) const {
    // Whole-number aspect: 0 on a portrait screen, 1 on a landscape one up to twice as wide as high.
    const int aspect = height > 0 ? width / height : 0;
    const float angle = -120.0f - numChange + numChange * 1.6666666f * static_cast<float>(aspect);
    return std::clamp(angle, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    const float angle = AngleFor(static_cast<int>(Input::screenWidth()), static_cast<int>(Input::screenHeight()));
    transform().SetEulerAngles({0, angle, 0});
    if (!EffectLevel::Reduced()) return;
    // Whoever starts the lines (a jetpack flight) does not know the effects level.
    static std::vector<ParticleEmitter*> emitters;  // kept for its capacity
    emitters.clear();
    gameObject().GetComponentsInChildren(emitters);
    for (ParticleEmitter* emitter : emitters) {
        if (emitter->IsEmitting()) emitter->Stop();
    }
}

}  // namespace qv
