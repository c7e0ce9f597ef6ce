/*
 * Runs an effect's whole life from Start, which settles on a sound and plays it, hides the
 * particles at the reduced level, and queues DestroyNow by name after a wait worked out from the
 * emitter's lifetime.
 */
#include "track/DestroyParticle.h"

#include <vector>

#include "core/EffectLevel.h"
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
    // A filled listSound overrides sound, so a value set there counts only when the list is empty.
    if (!listSound.empty()) {
        const int pick = Random::Range(0, static_cast<int>(listSound.size()));
        sound = listSound[static_cast<std::size_t>(pick)];
    }
    if (!sound.empty()) Modules::PlayAudioClipFree(sound, sound == kCoinSound);
    if (EffectLevel::Reduced()) HideParticles();
    // With timeMore 0.5 and a lifetime of 2 the object goes after 2.5 seconds. An emitter on a
    // child does not count; without one on this object the wait is timeMore alone.
    if (timeMore >= 0) Invoke("DestroyNow", timeMore + ParticleDuration());
}

void DestroyParticle::DestroyNow() { GameObject::Destroy(&gameObject()); }

// The sound still plays and the object goes at the same moment: only the picture is left out.
void DestroyParticle::HideParticles() {
    static std::vector<ParticleEmitter*> emitters;  // kept for its capacity
    emitters.clear();
    gameObject().GetComponentsInChildren(emitters);
    for (ParticleEmitter* emitter : emitters) emitter->SetEnabled(false);
}

float DestroyParticle::ParticleDuration() const {
    const auto* particles = gameObject().GetComponent<ParticleEmitter>();
    return particles != nullptr ? particles->lifetime : 0;
}

}  // namespace qv
