/*
 * Keeps the interface system's set of canvases in step with which are enabled. Enabling creates
 * the system if need be, disabling only looks for an existing one, and without a current engine
 * neither does anything.
 */
#include "platform/ui/Canvas.h"

#include "platform/loop/Engine.h"
#include "platform/ui/InterfaceSystem.h"

namespace qv {

void Canvas::VisitFields(FieldVisitor& visitor) { visitor("sortOrder", sortOrder); }

void Canvas::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->GetOrCreateSystem<InterfaceSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* system = engine->FindSystem<InterfaceSystem>()) system->RemoveCanvas(*this);
    }
}

}  // namespace qv
