#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderComponent.h"

namespace qv {

// Camera-facing coloured (or textured) particles thrown out of the object's position around its +y.
// The pool holds maxParticles, allocated once on Awake; when it is full new particles are skipped.
class ParticleEmitter final : public RenderComponent {
    QV_COMPONENT(ParticleEmitter)

public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
    };

    float rate = 10;     // particles per second while playing
    int burst = 0;       // particles at once when play starts
    float lifetime = 1;  // seconds
    float speed = 2;     // units per second
    float spread = 30;   // half-angle of the emission cone, degrees
    float size = 0.3f;   // world units
    Color startColor = Color::white();
    Color endColor = Color::clear();
    float gravity = 0;    // downward acceleration, units per second squared
    bool looping = true;  // else one cycle of `lifetime` seconds, then stop when the last particle dies
    bool playOnAwake = true;
    int maxParticles = 64;
    std::string texture;  // optional; empty: a soft round dot

    void VisitFields(FieldVisitor& v) override {
        v("rate", rate);
        v("burst", burst);
        v("lifetime", lifetime);
        v("speed", speed);
        v("spread", spread);
        v("size", size);
        v("startColor", startColor);
        v("endColor", endColor);
        v("gravity", gravity);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("maxParticles", maxParticles);
        v("texture", texture);
    }

    void Play();
    // Stops emitting; live particles fade out.
    void Stop();
    bool IsPlaying() const { return playing_ || liveCount_ > 0; }
    bool IsEmitting() const { return playing_; }

    // Moves the particles on and emits new ones; the renderer calls it once a frame.
    void Advance(float seconds);
    std::size_t liveCount() const { return liveCount_; }
    const Particle& particle(std::size_t index) const { return pool_[index]; }
    Color ColorAt(const Particle& particle) const { return Color::Lerp(startColor, endColor, particle.age / lifetime); }

    void Awake() override;

protected:
    void OnEnable() override;
    void Attach(Renderer& renderer) override;
    void Detach(Renderer& renderer) override;

private:
    void Emit(int count);
    float NextUnit();

    std::vector<Particle> pool_;
    std::size_t liveCount_ = 0;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::uint32_t randomState_ = 0x9E3779B9u;
};

}  // namespace qv
