#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <cmath>

#include "core/HubState.h"
#include "core/Modules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "runner/HeroTemplates.h"

namespace qv::testing {

// Max on real physics above flat ground of "ZQD-Terrain" blocks, in play, at 60 frames a second.
class HeroFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        HubState::Restore();
        Random::InitState(7);
        Assets::SetRoot(QV_TEST_ASSETS);
        heroObject = HeroTemplates::Create("001");
        ASSERT_NE(heroObject, nullptr);
        hero = heroObject->GetComponent<HeroController>();
        Modules::mainCharacter = heroObject;
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { HubState::Restore(); }

    // A solid block whose top is at topY, spanning x in [left, right] and z in [back, front].
    GameObject& AddBlock(float left, float right, float topY, float back = -30, float front = 30, float depth = 2,
                         int layer = Layers::kTerrain) {
        GameObject& block = GameObject::Create("Block");
        block.SetLayer(layer);
        block.transform().SetPosition({(left + right) * 0.5f, topY - depth * 0.5f, (back + front) * 0.5f});
        block.transform().SetLocalScale({right - left, depth, front - back});
        block.AddComponent<BoxCollider>();
        return block;
    }
    GameObject& AddGround(float topY = 0) { return AddBlock(-12, 12, topY); }

    // Puts the hero on the ground in lane 0 and lets it settle into the run.
    void StartRun() {
        hero->ReStart();
        Run(0.5f);
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }
    // Ticks until the condition holds; the seconds it took, or a negative value after the limit.
    float RunUntil(const std::function<bool()>& condition, float limit = 5.0f) {
        for (float elapsed = 0; elapsed <= limit; elapsed += kFrame) {
            if (condition()) return elapsed;
            engine.Tick(kFrame);
        }
        return -1;
    }

    Vector3 Position() const { return heroObject->transform().position(); }
    bool Grounded() const { return hero->doneJumpHero && !hero->checkFalling && hero->doneMoveLeftRight; }

    Engine engine;
    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
};

}  // namespace qv::testing
