#include <gtest/gtest.h>

#include "core/GameSceneLoader.h"
#include "core/HubState.h"
#include "core/Modules.h"
#include "frontend/pages/PageMainGame.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace qv {
namespace {

// The shipped game scene's pause button is greyed out through its status during an online race and usable
// in every other run.
TEST(PauseButtonStatus, TheShippedPauseButtonIsDisabledOnlyInAnOnlineRace) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online race" : "run");
        Assets::SetRoot(QV_TEST_ASSETS);
        testing::HubState::Restore();  // no reference into the previous pass's scene is left
        Engine engine;
        engine.SetSceneBuilder(GameSceneLoader::Load);
        ASSERT_TRUE(engine.LoadSceneNow("MainGame"));
        engine.Tick(Time::fixedDeltaTime);
        GameObject* camera = GameObject::Find("MainCamera");
        ASSERT_NE(camera, nullptr);
        auto* page = camera->GetComponent<PageMainGame>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->buttonPause, nullptr);
        LogCapture log;
        Modules::startViewOnline = online;
        page->StartMainGame();
        for (int frame = 0; frame < 600 && Modules::statusGame != StatusGame::play; ++frame) engine.Tick(1.0f / 60);
        ASSERT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_EQ(page->buttonPause->GetComponent<Button>()->interactable, !online);
        EXPECT_FALSE(log.Contains("sent to 'MainGame/Interface/Play/ButtonPause' reached no behaviour")) << log.Text();
    }
    testing::HubState::Restore();
}

}  // namespace
}  // namespace qv
