/*
 * Turns the sky with time and lists it with the renderer.
 */
#include "platform/render/SkyBackdrop.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace qv {

// 359 plus 2 gives 1; with a negative speed, -359 minus 2 gives -1.
void SkyBackdrop::Advance(float seconds) { rotation = std::fmod(rotation + rotationSpeed * seconds, 360.0f); }

void SkyBackdrop::Attach(Renderer& renderer) { renderer.skies().Add(this); }
void SkyBackdrop::Detach(Renderer& renderer) { renderer.skies().Remove(this); }

}  // namespace qv
