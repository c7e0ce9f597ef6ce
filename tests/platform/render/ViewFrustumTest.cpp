/*
 * Checks two decisions made before drawing: whether a sphere may show in a view whose far parts
 * are bent, and which sample count and shading a rasteriser gets. Both are driven by tables, with
 * one row per situation. The quality settings are static, so their test puts them back to
 * automatic at the end.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"
#include "platform/render/ViewFrustum.h"

namespace qv {
namespace {

// A camera at the origin looking along +z, 60 degrees high and as wide: at 100 ahead its sides are 57.7 out.
Matrix4x4 SquareView() {
    // Perspective looks along -z, so flipping z first turns the view towards +z.
    Matrix4x4 mirror;
    mirror.at(2, 2) = -1;
    return Matrix4x4::Perspective(60, 1, 0.3f, 400) * mirror;
}

struct SphereCase {
    const char* what;
    Vector3 centre;
    float radius;
    Vector2 curvature;
    bool shows;
};

// A side 60 degrees apart from its opposite lies at 57.7 for z = 100, and the distance to it is
// the overshoot times cos 30. For x = 58.5 that is 0.8 * 0.87 = 0.7, less than the radius 1, so
// the sphere shows. For x = 70 it is 10.7, which hides radius 1 but not radius 20. At z = 150 the
// side lies at 86.6, so 95 - 27 = 68 comes in and -70 - 27 = -97 goes out.
const SphereCase kSpheres[] = {
    {"ahead", {0, 0, 100}, 1, {}, true},
    {"beside, to the right", {70, 0, 100}, 1, {}, false},
    {"beside, to the left", {-70, 0, 100}, 1, {}, false},
    {"above", {0, 70, 100}, 1, {}, false},
    {"below", {0, -70, 100}, 1, {}, false},
    {"across the right side", {58.5f, 0, 100}, 1, {}, true},
    {"large, its centre outside", {70, 0, 100}, 20, {}, true},
    // 150 ahead the bend moves things 27 down: one above the view comes into it, one low in it goes out.
    {"above, bent into the view", {0, 95, 150}, 1, {0, -12}, true},
    {"low, bent out of the view", {0, -70, 150}, 1, {0, -12}, false},
    {"beside, bent into the view", {100, 0, 150}, 1, {-27, 0}, true},
    {"near the camera the bend is nil", {0, 1, 1}, 0.5f, {0, -12}, true},
};

TEST(ViewFrustumTest, SpheresOutsideASideAreThrownOutAfterTheBend) {
    for (const SphereCase& c : kSpheres) {
        // The curvature is fixed when the frustum is built, so each case builds its own.
        const ViewFrustum frustum(SquareView(), {}, c.curvature);
        EXPECT_EQ(frustum.MayShow(c.centre, c.radius), c.shows) << c.what;
    }
}

TEST(RenderQualityTest, SoftwareRasterisersAreKnownByName) {
    // The name of a Mesa hardware driver is among them because Mesa also supplies the software
    // ones, so that word alone must not decide.
    const std::pair<const char*, bool> kRenderers[] = {
        {"llvmpipe (LLVM 15.0.7, 256 bits)", true},   {"softpipe", true},
        {"Software Rasterizer (SWRast)", true},       {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, {"", false},
    };
    for (const auto& [name, software] : kRenderers)
        EXPECT_EQ(RenderQuality::IsSoftwareRenderer(name), software) << name;
}

TEST(RenderQualityTest, AutomaticFollowsTheRasteriserAndAChoiceOverridesIt) {
    // The first two are the saved settings, the third the kind of rasteriser, and the last two
    // what is then drawn.
    struct Case {
        int samples, shading;
        bool software;
        int drawnSamples;
        bool perVertex;
    };
    // Each setting is resolved by itself: with 2 samples chosen and shading automatic, a software
    // rasteriser draws 2 samples and still shades per vertex.
    const Case kCases[] = {
        {RenderQuality::kAutomatic, RenderQuality::kAutomatic, true, 1, true},
        {RenderQuality::kAutomatic, RenderQuality::kAutomatic, false, 4, false},
        {4, RenderQuality::kPerPixel, true, 4, false},
        {1, RenderQuality::kPerVertex, false, 1, true},
        {2, RenderQuality::kAutomatic, true, 2, true},
        // Values no build saves count as automatic.
        {3, 7, true, 1, true},
        {-1, -1, false, 4, false},
    };
    for (const Case& c : kCases) {
        RenderQuality::SetSamplesPerPixel(c.samples);
        RenderQuality::SetShading(c.shading);
        EXPECT_EQ(RenderQuality::SamplesOn(c.software), c.drawnSamples) << c.samples << " on software " << c.software;
        EXPECT_EQ(RenderQuality::PerVertexShadingOn(c.software), c.perVertex)
            << c.shading << " on software " << c.software;
    }
    RenderQuality::SetSamplesPerPixel(RenderQuality::kAutomatic);
    RenderQuality::SetShading(RenderQuality::kAutomatic);
}

}  // namespace
}  // namespace qv
