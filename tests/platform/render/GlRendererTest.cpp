/*
 * Renders real frames and judges them by the pixels read back: the world bend, render textures, 2D
 * overlays, the two shading paths and anti-aliasing. Most tests set up the scene or the quality
 * settings, call Shoot to draw a frame and copy the screen, then compare single pixels, the share
 * of pixels of one colour, or two whole images. Expected places come from the view of the last
 * frame, so a frame has to be drawn before anything can be projected. The bend switch and the
 * quality settings are global and are reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ShowcaseFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderTexture.h"

namespace qv {
namespace {

struct PixelRect {
    int left, top, right, bottom;  // window pixels, rows from the top; right and bottom exclusive
};

using PixelTest = std::function<bool(const std::uint8_t* rgb)>;

// The blue of the left train's paint under the showcase's light.
bool Bluish(const std::uint8_t* p) { return p[2] > 90 && p[2] > 1.25 * p[1] && p[2] > 1.8 * p[0]; }

// Returns the share of the rectangle's pixels that pass the test, after cutting the rectangle to
// the image. It reads three bytes a pixel, so the image must be rgb8. A rectangle with nothing
// left inside the image gives 0, which is why callers check the rectangle's size first.
float Coverage(const Image& image, PixelRect rect, const PixelTest& test) {
    int hits = 0, total = 0;
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, image.height); ++y) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, image.width); ++x) {
            hits += test(&image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3]) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<float>(hits) / static_cast<float>(total) : 0;
}

// The screen rectangle of an object's unit box, optionally with the world bend applied to its corners.
PixelRect ProjectUnitBox(const GameObject& object, const FrameData::View& view, Vector2 curvature, int width,
                         int height) {
    const Matrix4x4 model = object.transform().localToWorldMatrix();
    // The view matrix stands on the right because it is applied to the point first, then the
    // projection.
    const Matrix4x4 viewProjection = view.projection * view.view;
    // The limits start inside out, so the first corner replaces all four.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 world = model.MultiplyPoint3x4(
            {(corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f, (corner & 4) != 0 ? 0.5f : -0.5f});
        // The bend grows with the square of the distance ahead of the camera, in units of 100: a
        // corner 50 ahead gives 0.5, and 0.25 times the curvature is added. Points behind the
        // camera are clamped to 0 and stay put. The train test passes only while the renderer
        // bends by a matching rule.
        const float ahead = std::fmax(world.z - view.position.z, 0.0f) * 0.01f;
        world.x += curvature.x * ahead * ahead;
        world.y += curvature.y * ahead * ahead;
        const Vector3 ndc = viewProjection.MultiplyPoint(world);
        const float x = (ndc.x * 0.5f + 0.5f) * static_cast<float>(width);
        // Normalised y points up while rows count down, so it is flipped: on a height of 800, y 1
        // is row 0 and y 0 is row 400.
        const float y = (0.5f - ndc.y * 0.5f) * static_cast<float>(height);
        left = std::fmin(left, x), right = std::fmax(right, x), top = std::fmin(top, y), bottom = std::fmax(bottom, y);
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

// The middle of a rectangle, a fraction of its size, away from the edges and the windows' band.
PixelRect Inner(PixelRect r, float fraction) {
    // Half of what is cut goes to either side: with fraction 0.5 a width of 40 loses 10 left and
    // right and keeps 20.
    const int dx = static_cast<int>(static_cast<float>(r.right - r.left) * (1 - fraction) / 2);
    const int dy = static_cast<int>(static_cast<float>(r.bottom - r.top) * (1 - fraction) / 2);
    return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

class GlRendererTest : public ShowcaseFixture {
protected:
    void SetUp() override {
        ShowcaseFixture::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // pixel target.
        ASSERT_TRUE(renderer().EnsurePixels(error)) << error;
    }
    void TearDown() override {
        // These settings are static and would carry over into the next test, whichever way this
        // one ended.
        CurvedWorld::SetEnabled(true);
        Choose(RenderQuality::kAutomatic, RenderQuality::kAutomatic);
    }
    static void Choose(int samples, int shading) {
        RenderQuality::SetSamplesPerPixel(samples);
        RenderQuality::SetShading(shading);
    }
    // The cast is unchecked and holds only while the renderer under test runs on the GL backend.
    GlRenderBackend& backend() { return static_cast<GlRenderBackend&>(renderer().backend()); }

    Image Shoot() {
        renderer().RenderFrame();
        Image image;
        // A fatal assertion cannot be used in a function that returns a value, so a failed read is
        // recorded here and the caller still gets an image.
        EXPECT_TRUE(renderer().ReadScreen(image, PixelFormat::rgb8));
        return image;
    }
};

TEST_F(GlRendererTest, TheTrainsColourCoversWhereTheTrainStandsAndTheBendMovesIt) {
    // Only the painted body: the windows, roof and lamps of the carriage would not be its colour.
    const GameObject& carriage = Find("Trains/Left/Train/Body");
    for (const auto& part : carriage.parentObject()->children()) part->SetActive(part.get() == &carriage);
    const Vector2 bend{Find("CurvedWorld").GetComponent<CurvedWorld>()->curvatureX,
                       Find("CurvedWorld").GetComponent<CurvedWorld>()->curvatureY};
    CurvedWorld::SetEnabled(false);
    const Image straight = Shoot();
    ASSERT_EQ(straight.width, 480);
    ASSERT_EQ(straight.height, 800);
    const FrameData::View& view = renderer().lastFrame().views.at(0);
    const PixelRect unbent = Inner(ProjectUnitBox(carriage, view, {}, 480, 800), 0.5f);
    // A rectangle of a few pixels or none would say nothing about the colour, so its size is
    // asserted before the coverage.
    ASSERT_GT(unbent.right - unbent.left, 4);
    ASSERT_GT(unbent.bottom - unbent.top, 4);
    EXPECT_GT(Coverage(straight, unbent, Bluish), 0.7f);

    CurvedWorld::SetEnabled(true);
    const Image bent = Shoot();
    const PixelRect moved = Inner(ProjectUnitBox(carriage, view, bend, 480, 800), 0.5f);
    EXPECT_GT(Coverage(bent, moved, Bluish), 0.7f);
    // The old place must have lost the colour as well. Without this check a train that never moved
    // could still pass if the two rectangles overlapped.
    EXPECT_LT(Coverage(bent, unbent, Bluish), 0.3f) << "the bend did not move the train";
}

TEST_F(GlRendererTest, RenderTextureReadsBackItsPixelsRowsFromTheTop) {
    // A camera that sees only layer 3: a unlit quad over the upper half of its view, clear colour below.
    GameObject& quad = GameObject::Create("Panel");
    quad.SetLayer(3);
    // The quad is 12 high around y 106, so its lower edge is at 100, the camera's own height, and
    // falls on the middle row of the picture.
    quad.transform().SetPosition({0, 106, 10});
    quad.transform().SetLocalScale({40, 12, 1});
    MeshRenderer& panel = quad.AddComponent<MeshRenderer>();
    panel.mesh = "quad";
    panel.lit = false;
    panel.color = Color::Rgb(20, 200, 40);
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({0, 100, 0});
    Camera& camera = eye.AddComponent<Camera>();
    // The mask has one bit per layer, so bit 3 admits the panel and leaves out the showcase's
    // objects on other layers.
    camera.cullingMask = 1 << 3;
    camera.clearColor = Color::Rgb(200, 40, 120);
    RenderTexture target(64, 40);
    camera.SetTargetTexture(&target);
    renderer().RenderFrame();

    for (const PixelFormat format : {PixelFormat::rgb8, PixelFormat::rgba8}) {
        Image image;
        ASSERT_TRUE(target.ReadPixels(image, format));
        ASSERT_TRUE(image.IsValid());
        ASSERT_EQ(image.width, 64);
        ASSERT_EQ(image.height, 40);
        const int channels = Image::BytesPerPixel(format);
        const auto pixel = [&](int x, int y) {
            return &image.pixels[(static_cast<std::size_t>(y) * 64 + x) * channels];
        };
        // Row 1 is near the top and must show the panel, row 38 of 40 is near the bottom and must
        // show the clear colour. An image read back upside down would swap the two.
        for (const auto& [row, want] : {std::pair{1, Color::Rgb(20, 200, 40)}, std::pair{38, camera.clearColor}}) {
            for (int x = 0; x < 64; x += 7) {
                // The panel is unlit, so its colour should arrive unchanged; 1.5 leaves room for
                // rounding to bytes.
                EXPECT_NEAR(pixel(x, row)[0], want.r * 255, 1.5) << "row " << row;
                EXPECT_NEAR(pixel(x, row)[1], want.g * 255, 1.5) << "row " << row;
                EXPECT_NEAR(pixel(x, row)[2], want.b * 255, 1.5) << "row " << row;
            }
        }
        if (format == PixelFormat::rgba8) {
            EXPECT_EQ(pixel(0, 38)[3], 255);
        }
    }
}

TEST_F(GlRendererTest, OverlaysAreDrawnOverTheSceneWithTheirTextureAndClip) {
    // Two texels side by side, opaque red and opaque blue.
    Image texture{2, 1, PixelFormat::rgba8, {255, 0, 0, 255, 0, 0, 255, 255}};
    DrawList2D list;
    const auto addRect = [&list](float x, float y, float w, float h, const Image* image, DrawList2D::ClipRect clip) {
        // Indices count from the start of the shared vertex list. The second rectangle begins at
        // vertex 4 and index 6, so its triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(list.vertices.size());
        const Color white = Color::white();
        list.vertices.push_back({{x, y}, {0, 0}, white});
        list.vertices.push_back({{x + w, y}, {1, 0}, white});
        list.vertices.push_back({{x + w, y + h}, {1, 1}, white});
        list.vertices.push_back({{x, y + h}, {0, 1}, white});
        const auto start = static_cast<std::uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        list.commands.push_back({image, 1, clip, start, 6});
    };
    addRect(0, 0, 200, 100, nullptr, {0, 0, 100, 800});  // white, clipped to the left 100 pixels
    // The empty clip means no clipping, as the blue pixel checked at the far right shows.
    addRect(0, 700, 480, 100, &texture, {});             // red on the left half, blue on the right
    // The renderer is handed a pointer, so the list and its texture must stay alive through both
    // frames below.
    renderer().Overlays().push_back(&list);
    const Image image = Shoot();
    const auto at = [&](int x, int y) { return &image.pixels[(static_cast<std::size_t>(y) * 480 + x) * 3]; };
    EXPECT_GE(at(50, 50)[0], 250);
    EXPECT_GE(at(50, 50)[2], 250);
    // The point is inside the rectangle, which is 200 wide, but right of the clip at 100, so the
    // scene must show there instead of white.
    EXPECT_LT(at(150, 50)[0] + at(150, 50)[1] + at(150, 50)[2], 3 * 250) << "the clip did not hold";
    // Both points are close to the outer ends, away from the middle where filtering may mix the
    // two texels.
    EXPECT_GT(at(10, 780)[0], 240);
    EXPECT_LT(at(10, 780)[2], 15);
    EXPECT_GT(at(470, 780)[2], 240);
    EXPECT_LT(at(470, 780)[0], 15);

    // A new version of the same image is uploaded again.
    texture.pixels = {0, 255, 0, 255, 0, 255, 0, 255};
    // The image keeps its address and size, so the raised version is what tells the renderer that
    // the pixels have changed.
    list.commands.back().textureVersion = 2;
    const Image changed = Shoot();
    // Row 780, column 10, and 1 more for the green byte.
    EXPECT_GT(changed.pixels[(780 * 480 + 10) * 3 + 1], 240);
}

TEST_F(GlRendererTest, BothShadingPathsDrawTheShowcaseAlike) {
    // One sample in both frames, so that edge smoothing adds nothing to the difference between the
    // shading paths.
    Choose(1, RenderQuality::kPerPixel);
    const Image perPixel = Shoot();
    EXPECT_FALSE(backend().perVertexShading());
    Choose(1, RenderQuality::kPerVertex);
    const Image perVertex = Shoot();
    EXPECT_TRUE(backend().perVertexShading());
    ASSERT_EQ(perPixel.pixels.size(), perVertex.pixels.size());
    double difference = 0;
    int differing = 0;
    for (std::size_t i = 0; i < perPixel.pixels.size(); ++i) {
        // The bytes are widened to int before subtracting, so the difference may be negative and
        // abs gets the right value.
        const int step = std::abs(perPixel.pixels[i] - perVertex.pixels[i]);
        difference += step;
        differing += step > 3 ? 1 : 0;
    }
    const double mean = difference / static_cast<double>(perPixel.pixels.size());
    // Light, fog and glow folded per vertex shift highlights a little, not the colours of the scene.
    EXPECT_LT(mean, 6.0);
    // The lower limit guards the upper one: if the setting had no effect, the two frames would be
    // nearly equal and the mean would pass without proving anything.
    EXPECT_GT(differing, 1000) << "both frames were drawn by the same path";
}

// An unlit quad turned 30 degrees on the clear colour: without anti-aliasing every pixel is one or the other.
TEST_F(GlRendererTest, AntiAliasingBlendsEdgesAndChangesWithTheSetting) {
    // With the main camera off, the picture holds just the tile and the black clear colour.
    Find("Main Camera").SetActive(false);
    GameObject& tile = GameObject::Create("Tile");
    tile.SetLayer(3);
    tile.transform().SetPosition({0, 100, 10});
    // Slanted edges cut through pixels all along their length, whereas upright ones could fall on
    // pixel borders and leave nothing to blend.
    tile.transform().SetEulerAngles({0, 0, 30});
    tile.transform().SetLocalScale({4, 4, 1});
    MeshRenderer& paint = tile.AddComponent<MeshRenderer>();
    paint.mesh = "quad";
    paint.lit = false;
    paint.color = Color::Rgb(250, 250, 250);
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({0, 100, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.cullingMask = 1 << 3;
    camera.clearColor = Color::Rgb(0, 0, 0);
    const auto blended = [&] {
        const Image image = Shoot();
        int count = 0;
        // The red byte is about 250 on the tile and 0 beside it, so a value between 30 and 220
        // marks a mixed pixel.
        for (std::size_t i = 0; i < image.pixels.size(); i += 3) count += image.pixels[i] > 30 && image.pixels[i] < 220;
        return count;
    };
    Choose(1, RenderQuality::kAutomatic);
    EXPECT_EQ(blended(), 0);
    EXPECT_EQ(backend().samples(), 1);
    for (const int samples : {2, 4}) {
        Choose(samples, RenderQuality::kAutomatic);
        EXPECT_GT(blended(), 200) << samples << " samples";
        EXPECT_EQ(backend().samples(), samples);
    }
    Choose(RenderQuality::kAutomatic, RenderQuality::kAutomatic);
    // Called for the frame it draws, not for its count: the backend is asked for its settings
    // after a frame has been drawn with them.
    blended();
    // Left to itself, the backend takes one sample and per-vertex shading on a software renderer,
    // and the most samples with per-pixel shading otherwise. The test accepts either, depending on
    // the machine it runs on.
    EXPECT_EQ(backend().samples(), backend().softwareRenderer() ? 1 : RenderQuality::kMostSamples);
    EXPECT_EQ(backend().perVertexShading(), backend().softwareRenderer());
}

}  // namespace
}  // namespace qv
