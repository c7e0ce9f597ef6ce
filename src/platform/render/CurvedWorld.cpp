#include "platform/render/CurvedWorld.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/render/Renderer.h"

namespace qv {

QV_REGISTER_COMPONENT(CurvedWorld);

void CurvedWorld::Attach(Renderer& renderer) { renderer.curvedWorlds().Add(this); }
void CurvedWorld::Detach(Renderer& renderer) { renderer.curvedWorlds().Remove(this); }

}  // namespace qv
