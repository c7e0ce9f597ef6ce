/*
 * Registers the bend with the renderer; FrameBuilder applies the first one registered.
 */
#include "platform/render/CurvedWorld.h"

#include "platform/render/Renderer.h"

namespace qv {

void CurvedWorld::Attach(Renderer& renderer) { renderer.curvedWorlds().Add(this); }
void CurvedWorld::Detach(Renderer& renderer) { renderer.curvedWorlds().Remove(this); }

}  // namespace qv
