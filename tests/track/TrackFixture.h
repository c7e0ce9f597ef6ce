#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/object/GameObject.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv::testing {

// One chunk template: its code, length, variants and whether it may lie under the menu hero.
struct ChunkTemplate {
    std::string code;
    float length = 10;
    std::vector<std::string> variants = {};
    int percent = 0;
    bool supportMenu = true;
};

// An engine with chunk templates, a built pool of the given scenes and a sequencer on "MainCamera".
class TrackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        HubState::Restore();
        Random::InitState(11);
        templates = &GameObject::Create("Templates");
        templates->SetActive(false);
        poolObject = &GameObject::Create("PoolTerrains");
        pool = &poolObject->AddComponent<CreatePoolTerrains>();
        Modules::poolTerrains = poolObject;
        camera = &GameObject::Create("MainCamera");
        track = &camera->AddComponent<TerrainController>();
        track->maxShowTerrainFront = 4;
        track->maxShowTerrainBack = 4;
    }
    void TearDown() override { HubState::Restore(); }
    // A fresh pool and sequencer in the same engine, for tables of cases.
    void StartOver() {
        for (GameObject* object : {templates, poolObject, camera}) engine.DestroyImmediate(object);
        SetUp();
    }

    TerrainInformation& AddTemplate(const ChunkTemplate& chunkTemplate) {
        GameObject& chunk = GameObject::Create(chunkTemplate.code, &templates->transform());
        auto& information = chunk.AddComponent<TerrainInformation>();
        information.codeTerrain = chunkTemplate.code;
        information.lengthTerrain = chunkTemplate.length;
        information.listTerrainRan = chunkTemplate.variants;
        information.percentRan = chunkTemplate.percent;
        information.supportMenu = chunkTemplate.supportMenu;
        pool->listTypeTerrain.push_back(&chunk);
        return information;
    }

    // Scenes of codes; every code gets a 10-unit template unless one was added already.
    void BuildPool(const std::vector<std::vector<std::string>>& scenes) {
        for (const auto& codes : scenes) {
            for (const std::string& code : codes) {
                if (pool->FindTemplate(code) == nullptr) AddTemplate({code});
            }
            pool->listSceneTerrain.emplace_back(codes);
        }
        pool->CallStart();
        while (!pool->IsComplete()) engine.Tick(0.02f);
    }

    // Scenes 0 and 1 normal, scene 2 bonus, each of `codes` codes "S<scene>-<index>".
    void BuildStandardTrack(int codes = 10) {
        std::vector<std::vector<std::string>> scenes(3);
        for (int scene = 0; scene < 3; ++scene) {
            for (int i = 0; i < codes; ++i) scenes[scene].push_back(Code(scene, i));
        }
        BuildPool(scenes);
        track->listIndexScenesNormal = {0, 1};
        track->listIndexScenesBonus = {2};
    }

    static std::string Code(int scene, int index) { return "S" + std::to_string(scene) + "-" + std::to_string(index); }

    std::vector<std::string> ShownCodes() const {
        std::vector<std::string> codes;
        for (const TerrainInformation* chunk : track->listShowTerrain) codes.push_back(chunk->codeTerrain);
        return codes;
    }
    std::vector<float> ShownZ() const {
        std::vector<float> z;
        for (const TerrainInformation* chunk : track->listShowTerrain)
            z.push_back(chunk->transform().localPosition().z);
        return z;
    }
    // Ticks at 50 frames a second for the given seconds.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 50)); ++frame) engine.Tick(0.02f);
    }

    Engine engine;
    GameObject* templates = nullptr;
    GameObject* poolObject = nullptr;
    CreatePoolTerrains* pool = nullptr;
    GameObject* camera = nullptr;
    TerrainController* track = nullptr;
};

}  // namespace qv::testing
