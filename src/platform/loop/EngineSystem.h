#pragma once

namespace qv {

// A facility the engine drives from its tick: physics, animation, rendering, input, audio.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    // After every FixedUpdate of one step; the physics world steps and reports its contacts here.
    virtual void FixedStep(float) {}
    // After LateUpdate: animation sampling.
    virtual void Animate(float) {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

}  // namespace qv
