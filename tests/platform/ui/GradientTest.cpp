#include <vector>

#include "InterfaceFixture.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

class GradientTest : public InterfaceFixture {
protected:
    static constexpr Color kStart{1, 0.9f, 0.3f, 1};
    static constexpr Color kEnd{1, 0.4f, 0, 1};
    static constexpr Color kMiddle{1, 0.65f, 0.15f, 1};

    // The colour drawn at a corner of the first image, by its place on the canvas (y down).
    static Color At(const std::vector<DrawList2D::Vertex>& vertices, bool top, bool left) {
        float minX = vertices[0].position.x, minY = vertices[0].position.y;
        for (std::size_t i = 0; i < 4; ++i) {
            minX = std::min(minX, vertices[i].position.x);
            minY = std::min(minY, vertices[i].position.y);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if ((vertices[i].position.y == minY) == top && (vertices[i].position.x == minX) == left)
                return vertices[i].color;
        }
        return Color::clear();
    }
};

void ExpectColor(Color drawn, Color expected, const char* where) {
    EXPECT_NEAR(drawn.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(drawn.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(drawn.b, expected.b, 1e-4f) << where;
    EXPECT_NEAR(drawn.a, expected.a, 1e-4f) << where;
}

// Vertical runs from EndColor at the bottom to StartColor at the top, horizontal from left to right; Offset
// pulls the blend towards EndColor; a fade above still multiplies the alpha; the image's own colour is
// replaced but not changed, and a graphic beside it keeps its own colour.
TEST_F(GradientTest, PaintsTheElementsVerticesAcrossItsExtent) {
    GameObject& panel = Add("Panel", canvas.transform(), {0, 0}, {300, 300});
    UiFade& fade = panel.AddComponent<UiFade>();
    GameObject& title = Add("Title", panel.transform(), {0, 50}, {200, 60});
    UiImage& image = title.AddComponent<UiImage>();
    image.color = Color{0.2f, 0.2f, 0.2f, 1};
    Gradient& gradient = title.AddComponent<Gradient>();
    gradient.startColor = kStart;
    gradient.endColor = kEnd;
    Add("Beside", panel.transform(), {0, -50}, {200, 60}).AddComponent<UiImage>().color = Color::white();

    const struct {
        const char* name;
        GradientType type;
        float offset, alpha;
        Color topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"vertical", GradientType::Vertical, 0, 1, kStart, kStart, kEnd, kEnd},
        {"horizontal", GradientType::Horizontal, 0, 1, kEnd, kStart, kEnd, kStart},
        {"vertical, offset", GradientType::Vertical, 0.5f, 1, kMiddle, kMiddle, kEnd, kEnd},
        {"vertical, faded",
         GradientType::Vertical,
         0,
         0.5f,
         {1, 0.9f, 0.3f, 0.5f},
         {1, 0.9f, 0.3f, 0.5f},
         {1, 0.4f, 0, 0.5f},
         {1, 0.4f, 0, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gradient.gradientType = c.type;
        gradient.offset = c.offset;
        fade.alpha = c.alpha;
        engine.Tick(1.0f / 60);
        const std::vector<DrawList2D::Vertex> vertices = ui.BuildFrame().vertices;
        ASSERT_EQ(vertices.size(), 8u);
        ExpectColor(At(vertices, true, true), c.topLeft, "top left");
        ExpectColor(At(vertices, true, false), c.topRight, "top right");
        ExpectColor(At(vertices, false, true), c.bottomLeft, "bottom left");
        ExpectColor(At(vertices, false, false), c.bottomRight, "bottom right");
        for (std::size_t i = 4; i < 8; ++i) ExpectColor(vertices[i].color, {1, 1, 1, c.alpha}, "beside");
    }
    EXPECT_EQ(image.color, (Color{0.2f, 0.2f, 0.2f, 1}));
    gradient.SetEnabled(false);
    engine.Tick(1.0f / 60);
    ExpectColor(ui.BuildFrame().vertices[0].color, {0.2f, 0.2f, 0.2f, 0.5f}, "switched off");
}

}  // namespace
}  // namespace qv
