/*
 * Restarts a group of emitters gathered once in Awake, hidden children included, and plays a sound
 * if one is named.
 */
#include "track/PlayParticle.h"

#include <algorithm>

#include "core/GameServices.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace qv {

void PlayParticle::VisitFields(FieldVisitor& v) { v("audioPlay", audioPlay); }

void PlayParticle::Awake() { gameObject().GetComponentsInChildren(emitters_, true); }

void PlayParticle::Play() {
    gameObject().SetActive(true);
    for (ParticleEmitter* emitter : emitters_) {
        // Stopping first makes a burst that is still running begin again.
        emitter->Stop();
        emitter->Play();
    }
    if (!audioPlay.empty()) Services().sound->PlaySound(audioPlay);
}

bool PlayParticle::IsPlaying() const {
    // Without emitters this is false, so the pool sees the effect as free.
    return std::any_of(emitters_.begin(), emitters_.end(), [](const ParticleEmitter* e) { return e->IsPlaying(); });
}

}  // namespace qv
