/*
 * Switches the shared terrain pool on and off with this component, and does nothing while no pool
 * is set.
 */
#include "frontend/pages/CheckActiveMain.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"

namespace qv {

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains != nullptr) Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains != nullptr) Modules::poolTerrains->SetActive(false);
}

}  // namespace qv
