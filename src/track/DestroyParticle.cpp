/*
 * On start the effect plays its sound and schedules its own destruction, so whoever creates it
 * need not track it. A non-empty listSound replaces the fixed sound with a random pick.
 */
#include "track/DestroyParticle.h"

#include "core/Modules.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace qv {

namespace {
constexpr std::string_view kCoinSound = "EatCoin";
}  // namespace

OperationTable DestroyParticle::DeclareOperations() {
    return OperationTable::Of<DestroyParticle>({{"DestroyNow", &DestroyParticle::DestroyNow}});
}

void DestroyParticle::VisitFields(FieldVisitor& v) {
    v("sound", sound);
    v("listSound", listSound);
    v("timeMore", timeMore);
}

void DestroyParticle::Start() {
    if (!listSound.empty()) {
        // The upper bound is exclusive, so the pick is a valid index.
        const int pick = Random::Range(0, static_cast<int>(listSound.size()));
        sound = listSound[static_cast<std::size_t>(pick)];
    }
    if (!sound.empty()) Modules::PlayAudioClipFree(sound, sound == kCoinSound);
    // A timeMore of 0.5 with a particle lifetime of 1.5 destroys the object after 2 seconds. A
    // negative timeMore schedules nothing, and the object stays until DestroyNow is called from
    // elsewhere.
    if (timeMore >= 0) Invoke("DestroyNow", timeMore + ParticleDuration());
}

void DestroyParticle::DestroyNow() { GameObject::Destroy(&gameObject()); }

float DestroyParticle::ParticleDuration() const {
    const auto* particles = gameObject().GetComponent<ParticleEmitter>();
    // Without an emitter the delay is timeMore alone.
    return particles != nullptr ? particles->lifetime : 0;
}

}  // namespace qv
