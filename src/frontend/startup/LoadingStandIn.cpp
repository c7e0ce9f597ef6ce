/*
 * Builds the chunk pool from a template when the hub has none yet. The template is checked before
 * anything is counted, loaded or copied, so an unusable one leaves the hub as it was.
 */
#include "frontend/startup/LoadingStandIn.h"

#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "track/CreatePoolTerrains.h"

namespace qv {

void LoadingStandIn::Awake() {
    if (Modules::poolTerrains != nullptr) return;
    if (poolTemplate == nullptr || poolTemplate->GetComponent<CreatePoolTerrains>() == nullptr) {
        Log::Error("LoadingStandIn on '" + gameObject().name + "' needs a pool template with CreatePoolTerrains");
        return;
    }
    SavedProgress::CountLaunch();
    SavedProgress::LoadDataSave();
    GameObject& pool = Instantiate(*poolTemplate);
    pool.name = "PoolTerrains";
    // Switched on before CallStart, so the template itself may be kept inactive.
    pool.SetActive(true);
    Modules::poolTerrains = &pool;
    pool.GetComponent<CreatePoolTerrains>()->CallStart();
}

}  // namespace qv
