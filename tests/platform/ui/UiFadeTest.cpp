#include <vector>

#include "InterfaceFixture.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

class UiFadeTest : public InterfaceFixture {
protected:
    // The alpha of every vertex drawn this frame.
    std::vector<float> DrawnAlphas() {
        std::vector<float> alphas;
        for (const DrawList2D::Vertex& vertex : ui.BuildFrame().vertices) alphas.push_back(vertex.color.a);
        return alphas;
    }
};

// A dialog fades as one: the fade of an object multiplies the alpha of every graphic beneath it, nested fades
// multiply, and a fade at zero draws nothing at all.
TEST_F(UiFadeTest, AFadeMultipliesTheAlphaOfItsWholeSubtree) {
    struct Case {
        float outer;
        float inner;
        float drawn;
    };
    GameObject& dialog = Add("Dialog", canvas.transform(), {0, 0}, {300, 300});
    UiFade& outer = dialog.AddComponent<UiFade>();
    GameObject& panel = Add("Panel", dialog.transform(), {0, 0}, {200, 200});
    UiFade& inner = panel.AddComponent<UiFade>();
    UiImage& image = Add("Image", panel.transform(), {0, 0}, {100, 100}).AddComponent<UiImage>();
    image.color = Color{1, 1, 1, 0.8f};
    for (const Case c : {Case{1, 1, 0.8f}, Case{0.5f, 1, 0.4f}, Case{0.5f, 0.5f, 0.2f}}) {
        outer.alpha = c.outer;
        inner.alpha = c.inner;
        engine.Tick(1.0f / 60);
        const std::vector<float> alphas = DrawnAlphas();
        ASSERT_EQ(alphas.size(), 4u);
        for (const float alpha : alphas) EXPECT_FLOAT_EQ(alpha, c.drawn) << c.outer << " × " << c.inner;
    }
    outer.alpha = 0;
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(DrawnAlphas().empty());
    EXPECT_FLOAT_EQ(image.color.a, 0.8f) << "the graphic's own colour is left as it is";
}

}  // namespace
}  // namespace qv
