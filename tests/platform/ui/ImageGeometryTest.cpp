/*
 * Checks the shapes that ImageGeometry computes for partly filled and nine-slice images, without
 * drawing anything. Radial fills come back as a point fan, whose area and corner points are
 * measured; linear fills and slices come back as rectangles that are compared directly.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Sums the triangles (p0, pi, pi+1). abs lets either winding count as positive, and fewer than
// three points give 0. For (50,50), (50,0), (100,0), (100,50) it adds 1250 + 1250 = 2500, a
// quarter of 100 x 100.
float FanArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector2 a = points[i] - points[0];
        const Vector2 b = points[i + 1] - points[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(ImageGeometryTest, RadialFillCoversItsShareOfTheRectangle) {
    const Rect rect{10, 20, 100, 60};
    struct Case {
        float amount;
        float share;
    };
    for (const Case c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{1, 1}}) {
        SCOPED_TRACE(c.amount);
        std::vector<Vector2> points;
        ImageGeometry::RadialFill(rect, c.amount, 2, true, points);
        EXPECT_NEAR(FanArea(points), rect.width * rect.height * c.share, 0.01f);
        for (const Vector2& p : points) {
            EXPECT_GE(p.x, rect.x - 1e-3f);
            EXPECT_LE(p.x, rect.xMax() + 1e-3f);
            EXPECT_GE(p.y, rect.y - 1e-3f);
            EXPECT_LE(p.y, rect.yMax() + 1e-3f);
        }
    }
}

TEST(ImageGeometryTest, QuarterFromTopClockwiseIsTheUpperRightQuadrant) {
    const Rect rect{0, 0, 100, 100};  // y down: the top is y = 0
    std::vector<Vector2> clockwise;
    ImageGeometry::RadialFill(rect, 0.25f, 2, true, clockwise);
    // The fan is the centre plus three edge points. The corner needs a point of its own, or the
    // fan would cut straight from the top midpoint to the right one.
    ASSERT_EQ(clockwise.size(), 4u);
    EXPECT_NEAR(clockwise[1].x, 50, 1e-3f);  // top midpoint
    EXPECT_NEAR(clockwise[1].y, 0, 1e-3f);
    EXPECT_NEAR(clockwise[2].x, 100, 1e-3f);  // top-right corner
    EXPECT_NEAR(clockwise[2].y, 0, 1e-3f);
    EXPECT_NEAR(clockwise[3].x, 100, 1e-3f);  // right midpoint
    EXPECT_NEAR(clockwise[3].y, 50, 1e-3f);
    std::vector<Vector2> counter;
    ImageGeometry::RadialFill(rect, 0.25f, 2, false, counter);
    ASSERT_EQ(counter.size(), 4u);
    EXPECT_NEAR(counter[3].x, 0, 1e-3f);  // left midpoint
}

TEST(ImageGeometryTest, LinearFillCropsFromItsOrigin) {
    const Rect rect{0, 0, 200, 100};
    // Horizontal origin 0 is the left edge and 1 the right: 200 * 0.25 = 50 wide, so from the
    // right x starts at 150. Vertical origin 0 is the bottom, hence y = 50, and an amount of 2 is
    // held to the full rectangle.
    EXPECT_EQ(ImageGeometry::LinearFill(rect, FillMethod::horizontal, 0, 0.25f), (Rect{0, 0, 50, 100}));
    EXPECT_EQ(ImageGeometry::LinearFill(rect, FillMethod::horizontal, 1, 0.25f), (Rect{150, 0, 50, 100}));
    EXPECT_EQ(ImageGeometry::LinearFill(rect, FillMethod::vertical, 0, 0.5f), (Rect{0, 50, 200, 50}));
    EXPECT_EQ(ImageGeometry::LinearFill(rect, FillMethod::vertical, 1, 2.0f), rect);
}

TEST(ImageGeometryTest, SlicedPiecesTileTheRectangleWithFixedCorners) {
    const Rect rect{10, 20, 100, 60};
    const struct {
        float corner;
        std::size_t pieces;
    } cases[] = {{10, 9}, {30, 6}, {80, 6}};  // at half the height the centre row is gone; corners never grow past it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        const ImageGeometry::NineSlice slice = ImageGeometry::Sliced(rect, {0, 0, 1, 1}, c.corner, {0.25f, 0.25f});
        ASSERT_EQ(slice.shown().size(), c.pieces);
        float area = 0;
        for (const ImageGeometry::Quad& quad : slice.shown()) area += quad.rect.width * quad.rect.height;
        // Together with the piece count this catches gaps and overlaps. Corner 80 is cut to 60 / 2
        // = 30, leaving two rows of 30 and columns of 30, 40 and 30.
        EXPECT_NEAR(area, rect.width * rect.height, 0.01f);
        const ImageGeometry::Quad& topLeft = slice.shown().front();
        EXPECT_EQ(topLeft.rect, (Rect{10, 20, std::min(c.corner, 30.0f), std::min(c.corner, 30.0f)}));
        EXPECT_EQ(topLeft.uv, (Rect{0, 0, 0.25f, 0.25f}));
        EXPECT_EQ(slice.shown().back().uv, (Rect{0.75f, 0.75f, 0.25f, 0.25f}));
    }
}

}  // namespace
}  // namespace qv
