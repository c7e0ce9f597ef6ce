/*
 * Restarts the left or right spark emitter on request, and logs an error if that side has none
 * assigned.
 */
#include "track/PlaySparksSkis.h"

#include "core/EffectLevel.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace qv {

void PlaySparksSkis::VisitFields(FieldVisitor& v) {
    v("parLeft", parLeft);
    v("parRight", parRight);
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
    ParticleEmitter* sparks = leftSide ? parLeft : parRight;
    if (sparks == nullptr) {
        Log::Error("PlaySparksSkis on '" + gameObject().name + "' has no sparks for the " +
                   (leftSide ? "left" : "right"));
        return;
    }
    // Stopping comes first even at the reduced level, so sparks already running end there too.
    sparks->Stop();
    if (!EffectLevel::Reduced()) sparks->Play();
}

}  // namespace qv
