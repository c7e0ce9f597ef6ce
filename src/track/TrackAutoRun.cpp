#include "track/TrackAutoRun.h"

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/GameObject.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"

namespace qv {

// The sequencer takes its pool from the hub in its Start, so the hub must know the pool before any Start.
void TrackAutoRun::Awake() {
    if (pool != nullptr) Modules::poolTerrains = &pool->gameObject();
    // No tutorial: the whole scene plays and the distance counts.
    Modules::gameGuide = "NO";
}

void TrackAutoRun::Start() {
    if (pool == nullptr || track == nullptr) {
        Log::Error("TrackAutoRun on '" + gameObject().name + "' needs a pool and a track");
        return;
    }
    if (!pool->mesStart) pool->CallStart();
}

void TrackAutoRun::Update() {
    if (started || pool == nullptr || track == nullptr || !pool->IsComplete()) return;
    started = true;
    track->ResetTerrain();
    Modules::statusGame = StatusGame::play;
}

}  // namespace qv
