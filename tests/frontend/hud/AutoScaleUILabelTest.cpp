/*
 * Ticks a scene with a label inside a background and checks that both are resized from the length
 * of the text. The margin between them comes from their starting widths, 200 - 136 = 64, and is
 * kept for each text.
 */
#include <gtest/gtest.h>

#include "frontend/hud/AutoScaleUILabel.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace qv::testing {
namespace {

// The background grows by so much per character (not per byte) and the label keeps its margin inside it.
TEST(AutoScaleUILabelTest, TheBackgroundGrowsWithTheText) {
    Engine engine;
    GameObject& panel = GameObject::Create("Panel");
    UiRect& background = panel.AddComponent<UiRect>();
    background.sizeDelta = {200, 56};
    GameObject& name = GameObject::Create("Name", &panel.transform());
    UiRect& box = name.AddComponent<UiRect>();
    box.sizeDelta = {136, 24};
    Label& label = name.AddComponent<Label>();
    AutoScaleUILabel& scale = name.AddComponent<AutoScaleUILabel>();
    scale.background = &background;

    // The widths follow 100 + 7 per character: ten characters give 170 and "Zoë" gives 121.
    // Counting its four UTF-8 bytes would give 128. The label takes the background's height, so
    // its 24 becomes 56.
    const struct {
        const char* text;
        float width;
    } texts[] = {{"", 100}, {"0123456789", 170}, {"Zoë", 121}, {"日本語のなまえ", 149}};
    for (const auto& row : texts) {
        label.text = row.text;
        engine.Tick(0.02f);
        EXPECT_FLOAT_EQ(background.sizeDelta.x, row.width) << row.text;
        EXPECT_FLOAT_EQ(background.sizeDelta.y, 56) << row.text;
        EXPECT_FLOAT_EQ(box.sizeDelta.x, row.width - 64) << row.text;
        EXPECT_FLOAT_EQ(box.sizeDelta.y, 56) << row.text;
    }
    EXPECT_EQ(scale.myText, &label);
    EXPECT_FLOAT_EQ(scale.deltaWidth, 64);
}

}  // namespace
}  // namespace qv::testing
