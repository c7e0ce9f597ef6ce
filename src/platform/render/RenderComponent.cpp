/*
 * Lists a component with the running engine's renderer while it is enabled, remembering that
 * renderer so that disabling leaves the same one.
 */
#include "platform/render/RenderComponent.h"

#include "platform/render/Renderer.h"

namespace qv {

void RenderComponent::OnEnable() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    renderer_ = &engine->GetOrCreateSystem<Renderer>();
    Attach(*renderer_);
}

void RenderComponent::OnDisable() {
    if (renderer_ == nullptr) return;
    Detach(*renderer_);
    renderer_ = nullptr;
}

}  // namespace qv
