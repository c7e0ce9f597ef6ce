/*
 * Enters a light in the renderer's list and takes it out again.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer.h"

namespace qv {

void Light::Attach(Renderer& renderer) { renderer.lights().Add(this); }
void Light::Detach(Renderer& renderer) { renderer.lights().Remove(this); }

}  // namespace qv
