/*
 * Gives each test an engine of its own with the showcase scene freshly loaded, so changes to the
 * scene's objects do not reach the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneData.h"
#include "platform/render/Renderer.h"

namespace qv {

// An engine with the showcase scene loaded and its renderer.
class ShowcaseFixture : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        // The asset root and the scene builder are set before the load, which depends on both.
        engine_.SetSceneBuilder(SceneData::LoadScene);
        ASSERT_TRUE(engine_.LoadSceneNow("Showcase"));
    }
    Renderer& renderer() { return engine_.GetOrCreateSystem<Renderer>(); }
    GameObject& Find(const char* path) {
        GameObject* object = engine_.activeScene().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    Engine engine_;
};

}  // namespace qv
