/*
 * Draws the showcase scene through the null backend and checks two things after each frame: the
 * tally the backend keeps, and the frame data the renderer leaves in lastFrame. A test usually
 * takes a first count, changes a layer, a position or a switch in the scene, and draws again,
 * because a change shows only once RenderFrame has run. The letterbox cases at the end need
 * neither scene nor engine and check the fitting sums alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShowcaseFixture.h"
#include "platform/object/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Letterbox.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleEmitter.h"

namespace qv {
namespace {

class NullRendererTest : public ShowcaseFixture {
protected:
    // Renders one frame and hands out the backend's own tally by reference. A test that compares
    // two draws copies the number first, as `all` does below. The cast holds only while the engine
    // runs on the null backend.
    const NullRenderBackend::Tally& Draw() {
        renderer().RenderFrame();
        return static_cast<NullRenderBackend&>(renderer().backend()).tally();
    }
};

TEST_F(NullRendererTest, AcceptsTheShowcaseInOneBatchPerMesh) {
    const NullRenderBackend::Tally& tally = Draw();
    std::set<std::string> meshes;
    for (const MeshRenderer* mesh : renderer().meshRenderers().items()) meshes.insert(mesh->mesh);
    EXPECT_EQ(tally.frames, 1u);
    EXPECT_EQ(tally.views, 1u);
    EXPECT_GT(tally.instances, 500u);
    // Renderers out of view are left out, so the scene's count is an upper bound and not the exact
    // number.
    EXPECT_LE(tally.instances, renderer().meshRenderers().items().size());
    // One draw per mesh: each shape, and the long box of the rails and platforms.
    std::set<const MeshData*> drawn;
    for (const FrameData::Batch& batch : renderer().lastFrame().batches) drawn.insert(batch.mesh);
    EXPECT_EQ(drawn.size(), tally.batches);
    // The set counts mesh names while the batches count MeshData, so the long box, which has no
    // name of its own, is the one added here.
    EXPECT_EQ(tally.batches, meshes.size() + 1);
    EXPECT_TRUE(renderer().lastFrame().views[0].hasSky);
}

TEST_F(NullRendererTest, CullingMaskLayersAndNightDimming) {
    // The later counts are differences from this one, so they hold only if the whole hero is in
    // view here.
    const std::size_t all = Draw().instances;
    std::vector<MeshRenderer*> heroParts;
    Find("Hero").GetComponentsInChildren(heroParts);
    ASSERT_FALSE(heroParts.empty());
    Camera& camera = *Find("Main Camera").GetComponent<Camera>();
    // The complement keeps every layer but the hero's, so exactly the hero's parts drop out.
    camera.cullingMask = ~static_cast<int>(Layers::GetMask({"ZQD-Hero"}));
    EXPECT_EQ(Draw().instances, all - heroParts.size());

    // Nothing in the scene starts on the night layer, so the count is zero until one part is moved
    // there.
    camera.cullingMask = static_cast<int>(Layers::GetMask({"ZQD-Night"}));
    EXPECT_EQ(Draw().instances, 0u);
    heroParts[0]->gameObject().SetLayer(Layers::kNight);
    EXPECT_EQ(Draw().instances, 1u);
    // The moved part is the only instance left, so index 0 is sure to be it.
    EXPECT_LT(renderer().lastFrame().instances[0].brightness, 0.6f);
}

TEST_F(NullRendererTest, MeshesBesideTheViewAreLeftOut) {
    const std::size_t all = Draw().instances;
    std::vector<MeshRenderer*> heroParts;
    Find("Hero").GetComponentsInChildren(heroParts);
    ASSERT_FALSE(heroParts.empty());
    Transform& hero = Find("Hero").transform();
    const Vector3 standing = hero.position();
    // Right, left and up by 300, each measured from the standing place, so the steps do not add
    // up.
    for (const Vector3 aside : {Vector3{300, 0, 0}, Vector3{-300, 0, 0}, Vector3{0, 300, 0}}) {
        hero.SetPosition(standing + aside);
        EXPECT_EQ(Draw().instances, all - heroParts.size()) << aside.x << ", " << aside.y;
    }
    // Back in place the full count returns, so a mesh once left out is not left out for good.
    hero.SetPosition(standing);
    EXPECT_EQ(Draw().instances, all);
}

TEST_F(NullRendererTest, CurvedWorldFollowsTheSwitchAndItsObject) {
    const CurvedWorld& bend = *Find("CurvedWorld").GetComponent<CurvedWorld>();
    Draw();
    EXPECT_EQ(renderer().lastFrame().views[0].curvature, (Vector2{bend.curvatureX, bend.curvatureY}));
    // The switch is static and outlives the engine. It goes back on before the object is turned
    // off, so that the last zero comes from the object alone and later tests find the bend on.
    CurvedWorld::SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer().lastFrame().views[0].curvature, Vector2{});
    CurvedWorld::SetEnabled(true);
    Find("CurvedWorld").SetActive(false);
    Draw();
    EXPECT_EQ(renderer().lastFrame().views[0].curvature, Vector2{});
}

TEST_F(NullRendererTest, TheNullBackendHasNoPixels) {
    Draw();
    Image image;
    EXPECT_FALSE(renderer().ReadScreen(image));
}

TEST_F(NullRendererTest, ParticlesStayInTheirPoolAndAOneShotEnds) {
    GameObject& sparks = GameObject::Create("Sparks");
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();  // awake with the defaults: pool of 64
    emitter.Stop();
    emitter.maxParticles = 8;  // read on Awake only: the pool stays at 64
    // A burst of 100 into 64 places fills the pool and the other 36 are dropped.
    emitter.burst = 100;
    emitter.rate = 1000;
    emitter.looping = false;
    emitter.lifetime = 0.5f;
    emitter.Play();
    EXPECT_EQ(emitter.liveCount(), 64u);
    // Ten ticks make 0.2 s, well inside the lifetime of 0.5 s. The rate would add 200 particles in
    // that time, but no place is free.
    for (int frame = 0; frame < 10; ++frame) engine_.Tick(0.02f);
    EXPECT_EQ(emitter.liveCount(), 64u);
    EXPECT_EQ(Draw().particles, 64u);
    // The limit of 60 ticks, 1.2 s, keeps an emitter that never ends from hanging the test.
    for (int frame = 0; frame < 60 && emitter.IsPlaying(); ++frame) engine_.Tick(0.02f);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_EQ(Draw().particles, 0u);
}

TEST(LetterboxTest, KeepsTheCanvasAspectCentred) {
    struct Case {
        int width, height;
        Letterbox want;
    };
    // At 960x800 the height limits the scale to 1, so 480 of the width is used and (960 - 480) / 2
    // = 240 is left on each side. At 480x1000 the bars are (1000 - 800) / 2 = 100. A window
    // without width gives an empty box.
    const Case cases[] = {
        {480, 800, {0, 0, 480, 800}},    {960, 800, {240, 0, 480, 800}},  // wide: bars left and right
        {480, 1000, {0, 100, 480, 800}},                                  // tall: bars top and bottom
        {240, 400, {0, 0, 240, 400}},    {0, 800, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Letterbox got = Letterbox::Fit(c.width, c.height, 480, 800);
        EXPECT_EQ(got.x, c.want.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.want.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.width, c.want.width) << c.width << "x" << c.height;
        EXPECT_EQ(got.height, c.want.height) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace qv
