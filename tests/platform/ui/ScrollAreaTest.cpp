/*
 * Tests a ScrollArea with a list taller than its viewport. The fixture builds the rows, and Drag
 * plays a press, stepped moves with frames between them, and a release through InterfaceSystem.
 * The tests then check clipping in both drawing and hit testing, that a drag does not click the
 * row it began on, and that inertia comes to rest at the ends of the list.
 */
#include "platform/ui/ScrollArea.h"

#include "InterfaceFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

// A 200 x 100 viewport (canvas x 140..340, y 350..450) over a 300-high list of three 100-high buttons.
class ScrollAreaTest : public InterfaceFixture {
protected:
    ScrollAreaTest() {
        GameObject& view = Add("View", canvas.transform(), {0, 0}, {200, 100});
        area = &view.AddComponent<ScrollArea>();
        GameObject& list = GameObject::Create("Content", &view.transform());
        content = &list.AddComponent<UiRect>();
        // Anchored along the viewport's top edge with a top pivot: the width follows the viewport,
        // and a y of 0 shows the first row. Raising y moves the list up, to at most 300 - 100 =
        // 200.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 300};
        area->content = content;
        for (int i = 0; i < 3; ++i) {
            GameObject& item = Add("Item", list.transform(), {0, -100.0f * static_cast<float>(i)}, {200, 100});
            UiRect& rect = *item.GetComponent<UiRect>();
            // Add leaves centre anchors, so they are moved to the list's top edge; the offsets 0,
            // -100 and -200 then stack the rows downwards.
            rect.anchorMin = rect.anchorMax = {0.5f, 1};
            rect.pivot = {0.5f, 1};
            item.AddComponent<UiImage>();
            item.AddComponent<Label>().text = "Row";
            buttons.push_back(&item.AddComponent<Button>());
        }
    }

    // The distance must be a multiple of 50, because the loop ends on an exact match with toY.
    // Drag(400, 500) reports 450 and 500, with a frame before each move.
    void Drag(float fromY, float toY) {
        ui.PointerDown({240, fromY});
        for (float y = fromY; y != toY; y += (toY > fromY ? 50.0f : -50.0f)) {
            engine.Tick(0.02f);
            ui.PointerHeld({240, y + (toY > fromY ? 50.0f : -50.0f)});
        }
        ui.PointerUp({240, toY});
    }

    ScrollArea* area = nullptr;
    UiRect* content = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(ScrollAreaTest, ClipsItsContentInDrawingAndHitTesting) {
    const DrawList2D& list = ui.BuildFrame();
    ASSERT_FALSE(list.commands.empty());
    for (const DrawList2D::Command& command : list.commands) {
        EXPECT_FLOAT_EQ(command.clip.x, 140);
        EXPECT_FLOAT_EQ(command.clip.y, 350);  // y down: 800 - 450
        EXPECT_FLOAT_EQ(command.clip.width, 200);
        EXPECT_FLOAT_EQ(command.clip.height, 100);
    }
    EXPECT_EQ(ui.ControlAt({240, 400}), buttons[0]);
    // The second row spans y 250..350, so this point lies on it but below the viewport's lower
    // edge at 350.
    EXPECT_EQ(ui.ControlAt({240, 300}), nullptr);  // the second row is there, but outside the viewport
}

TEST_F(ScrollAreaTest, DraggingScrollsWithoutClickingAndStopsAtTheEnd) {
    int clicks = 0;
    buttons[0]->onClick.AddListener([&] { ++clicks; });
    Drag(400, 500);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    engine.Tick(0.02f);
    const float coasted = content->anchoredPosition.y;
    EXPECT_GT(coasted, 100);  // inertia carries it on after release
    // Two seconds of frames, enough for the coasting to end.
    for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200);  // the last row's bottom meets the viewport's
    EXPECT_EQ(ui.ControlAt({240, 400}), buttons[2]);
    // Pulls back 300 from an offset of 200, which is 100 more than the list has, so it must settle
    // at 0.
    Drag(400, 100);
    for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

}  // namespace
}  // namespace qv
