#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class CreatePoolTerrains;
class TerrainController;

// Starts a run on the track by itself, for scenes that have no loading screen and no menu pages (the
// track demo, the benchmarks): builds the pool, lays the track from the hub's snapshot and puts the run
// into play once the last chunk is cloned.
class TrackAutoRun final : public Behaviour {
    QV_COMPONENT(TrackAutoRun)

public:
    CreatePoolTerrains* pool = nullptr;
    TerrainController* track = nullptr;
    bool started = false;

    void VisitFields(FieldVisitor& v) override {
        v("pool", pool);
        v("track", track);
        v("started", started);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace qv
