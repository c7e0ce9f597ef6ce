/*
 * Finds the UiRect on the same object at each request, and on disable has the interface system, if
 * one is running, forget this control.
 */
#include "platform/ui/UiControl.h"

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/UiRect.h"

namespace qv {

UiRect* UiControl::uiRect() const { return gameObject().GetComponent<UiRect>(); }

void UiControl::OnDisable() {
    Behaviour::OnDisable();
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* system = engine->FindSystem<InterfaceSystem>()) system->Forget(*this);
    }
}

}  // namespace qv
