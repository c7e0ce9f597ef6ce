#include <gtest/gtest.h>

#include "frontend/hud/AutoDisableMe.h"
#include "frontend/hud/DisableMe.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Engine.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace qv::testing {
namespace {

constexpr float kStep = 0.02f;

void Advance(Engine& engine, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Tick(kStep);
}

// The waiting mark over the score-to-beat avatar stays until the avatar has a picture, then goes for good.
TEST(SelfHidingTest, APlaceholderHidesOnceItsImageHasAPicture) {
    Engine engine;
    GameObject& avatar = GameObject::Create("Avatar");
    UiImage& picture = avatar.AddComponent<UiImage>();
    GameObject& wait = GameObject::Create("AvatarWait");
    wait.AddComponent<AutoDisableMe>().imageCheck = &picture;
    Advance(engine, 1);
    EXPECT_TRUE(wait.activeSelf()) << "no picture yet";
    picture.sprite = "AvatarNull";
    Advance(engine, kStep);
    EXPECT_FALSE(wait.activeSelf());
    picture.sprite.clear();
    wait.SetActive(true);
    Advance(engine, kStep);
    EXPECT_TRUE(wait.activeSelf()) << "shown again by its owner, it waits again";
}

// The flash behind the menu's title plays its clip once and its end event hides it.
TEST(SelfHidingTest, TheTitleFlashHidesItselfAtTheEndOfItsClip) {
    Assets::SetRoot(QV_TEST_ASSETS);
    Engine engine;
    GameObject& flash = GameObject::Create("TitleFlash");
    flash.AddComponent<UiRect>();
    const UiImage& glow = flash.AddComponent<UiImage>();
    flash.AddComponent<Animator>().controller = "TitleFlash";
    flash.AddComponent<DisableMe>();
    Advance(engine, 0.44f);
    EXPECT_TRUE(flash.activeSelf());
    EXPECT_NEAR(glow.color.a, 0.45f, 0.03f) << "half way through its fade";
    Advance(engine, 0.4f);
    EXPECT_TRUE(flash.activeSelf());
    Advance(engine, 0.1f);
    EXPECT_FALSE(flash.activeSelf()) << "DisableObjects at the end of the clip";
}

}  // namespace
}  // namespace qv::testing
