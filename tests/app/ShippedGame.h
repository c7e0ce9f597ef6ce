#pragma once

#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "support/TestServices.h"

namespace qv {

// The shipped assets, loaded by the game's own scene builder with the test services in place; the hub as
// it was before the test.
class ShippedGame : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        testing::InstallTestServices();
        engine.SetSceneBuilder(GameSceneLoader::Load);
    }
    void TearDown() override { testing::HubState::Restore(); }

    Engine engine;
};

}  // namespace qv
