#include "InterfaceFixture.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

using UiRotationTest = InterfaceFixture;

// A graphic turns with its own z rotation, counter-clockwise on screen as a scene's rotations read, about its
// pivot: the tutorial's one arrow picture points each way it is turned.
TEST_F(UiRotationTest, AGraphicTurnsAboutItsPivotByItsOwnZRotation) {
    struct Case {
        float degrees;
        Vector2 firstCorner;  // where the picture's top-left corner is drawn, y down
    };
    GameObject& arrow = Add("Arrow", canvas.transform(), {0, 0}, {40, 20});
    arrow.AddComponent<UiImage>();
    for (const Case c : {Case{0, {220, 390}}, Case{90, {230, 420}}, Case{180, {260, 410}}, Case{270, {250, 380}}}) {
        arrow.transform().SetLocalEulerAngles({0, 0, c.degrees});
        engine.Tick(1.0f / 60);
        const std::vector<DrawList2D::Vertex>& vertices = ui.BuildFrame().vertices;
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_NEAR(vertices[0].position.x, c.firstCorner.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(vertices[0].position.y, c.firstCorner.y, 1e-3f) << c.degrees;
        EXPECT_NEAR(vertices[0].uv.x, 0, 1e-6f) << "the picture turns, not its texture coordinates";
    }
}

}  // namespace
}  // namespace qv
