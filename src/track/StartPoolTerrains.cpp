/*
 * Fills the hub's pool slot on Awake only while that slot is empty, and leaves it empty when the
 * template is unusable.
 */
#include "track/StartPoolTerrains.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "track/CreatePoolTerrains.h"

namespace qv {

QV_REGISTER_COMPONENT(StartPoolTerrains);

void StartPoolTerrains::Awake() {
    if (Modules::poolTerrains != nullptr) return;
    if (poolTemplate == nullptr || poolTemplate->GetComponent<CreatePoolTerrains>() == nullptr) {
        Log::Error("StartPoolTerrains on '" + gameObject().name + "' needs a pool template with CreatePoolTerrains");
        return;
    }
    GameObject& pool = Instantiate(*poolTemplate);
    pool.name = "PoolTerrains";
    pool.SetActive(true);
    // Set before CallStart, so the pool can already be reached through Modules while it builds.
    Modules::poolTerrains = &pool;
    pool.GetComponent<CreatePoolTerrains>()->CallStart();
}

}  // namespace qv
