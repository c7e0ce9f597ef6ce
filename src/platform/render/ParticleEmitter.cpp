/*
 * Simulates particles in a fixed pool whose first liveCount_ slots are the live ones. Play starts
 * a cycle with a burst; Advance then ages and moves the particles and emits new ones at the set
 * rate.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"

namespace qv {

// Emit is bounded by the pool's size, so nothing can be emitted before this has run, and later
// changes to maxParticles have no effect.
void ParticleEmitter::Awake() { pool_.resize(static_cast<std::size_t>(std::clamp(maxParticles, 0, 4096))); }

void ParticleEmitter::OnEnable() {
    RenderComponent::OnEnable();
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop() { playing_ = false; }

// A small generator of its own, so effects never shift the game's seeded random sequence.
float ParticleEmitter::NextUnit() {
    // The state must never be zero, or every later number would be zero too.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int count) {
    const Vector3 origin = transform().position();
    const Quaternion rotation = transform().rotation();
    const float maxTilt = std::clamp(spread, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && liveCount_ < pool_.size(); ++i) {
        // The square root spreads directions about evenly over the cone instead of crowding its
        // axis: at spread 30, a draw of 0.25 tilts by 15 degrees.
        const float tilt = maxTilt * std::sqrt(NextUnit());
        const float turn = 2.0f * std::numbers::pi_v<float> * NextUnit();
        const Vector3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
        pool_[liveCount_++] = Particle{origin, rotation * local * speed, 0};
    }
}

void ParticleEmitter::Advance(float seconds) {
    for (std::size_t i = 0; i < liveCount_;) {
        Particle& particle = pool_[i];
        particle.age += seconds;
        if (particle.age >= lifetime) {
            // The last live particle fills the gap, and i stays put so that it is advanced this
            // frame too.
            particle = pool_[--liveCount_];
            continue;
        }
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }
    if (!playing_) return;
    cycleTime_ += seconds;
    emitDebt_ += rate * seconds;
    const int due = static_cast<int>(emitDebt_);
    // The fraction carries over: at rate 10 and 0.016 s a frame, the debt reaches 1.12 on the
    // seventh frame, emits one and keeps 0.12.
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!looping && cycleTime_ >= lifetime) playing_ = false;
}

void ParticleEmitter::Attach(Renderer& renderer) { renderer.particleEmitters().Add(this); }
void ParticleEmitter::Detach(Renderer& renderer) { renderer.particleEmitters().Remove(this); }

}  // namespace qv
