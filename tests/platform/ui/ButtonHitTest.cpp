/*
 * Drives buttons from pointer input to their click handlers. The first two tests build a small
 * canvas and send presses through InterfaceSystem, checking the mapping from screen pixels to
 * canvas units, what blocks a click, and a release elsewhere. The last one calls OnClick directly
 * to check how a click with nothing to run is logged. Handlers are wired in two ways: listeners
 * added by code, and calls naming a target object and an operation.
 */
#include "platform/ui/Button.h"

#include "InterfaceFixture.h"
#include "platform/device/Log.h"
#include "platform/ui/UiImage.h"

namespace qv {
namespace {

class ClickReceiver final : public Behaviour {
    QV_COMPONENT(ClickReceiver)

public:
    int clicks = 0;
    void Clicked() { ++clicks; }
    // Maps the text "Clicked" to the member function, which is how a call stored as object and
    // name reaches it. The table is static, so it is built once and shared by all receivers.
    const OperationTable& Operations() const override {
        static const OperationTable table = OperationTable::Of<ClickReceiver>({{"Clicked", &ClickReceiver::Clicked}});
        return table;
    }
};

struct HitCase {
    const char* name;
    Vector2 screen;
    Vector2 point;  // screen pixels, y up
    bool interactable;
    bool covered;  // a later, larger image (a dialog backdrop) lies over the button
    int clicks;
};

// The button spans canvas x 190..290, y 375..425. At 960 x 1600 the canvas scale is 2; at 1200 x 1600 it is
// still 2 with 120-pixel bars left and right.
TEST(ButtonHitTest, ClicksLandOnlyInsideAnInteractableUncoveredButton) {
    // Points convert as (pixel - bar) / scale. Without bars, x 400 gives 200, inside 190..290,
    // while 370 gives 185 and misses; y 780 gives 390, inside 375..425. With 120-pixel bars, 520
    // gives (520 - 120) / 2 = 200 and hits, but 400 gives 140 and misses.
    const std::vector<HitCase> cases{
        {"inside at scale 2", {960, 1600}, {400, 780}, true, false, 1},
        {"outside at scale 2", {960, 1600}, {370, 780}, true, false, 0},
        {"inside with bars", {1200, 1600}, {520, 780}, true, false, 1},
        {"unscaled position misses with bars", {1200, 1600}, {400, 780}, true, false, 0},
        {"in the bar", {1200, 1600}, {60, 800}, true, false, 0},
        {"not interactable", {960, 1600}, {400, 780}, false, false, 0},
        {"covered by a backdrop", {960, 1600}, {400, 780}, true, true, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = GameObject::Create("Play", &canvas.transform());
        UiRect& rect = object.AddComponent<UiRect>();
        rect.anchoredPosition = {0, 0};
        rect.sizeDelta = {100, 50};
        object.AddComponent<UiImage>();
        GameObject& label = GameObject::Create("Label", &object.transform());
        // Stretched over the whole button, so the press meets this graphic before the button's own
        // image.
        label.AddComponent<UiRect>().Stretch();
        label.AddComponent<UiImage>();  // a child graphic passes the press up to its button
        Button& button = object.AddComponent<Button>();
        button.interactable = c.interactable;
        int codeClicks = 0;
        button.onClick.AddListener([&] { ++codeClicks; });
        GameObject& receiver = GameObject::Create("Receiver");
        auto& received = receiver.AddComponent<ClickReceiver>();
        // The second way to wire a click. It is counted apart from the listener, and both counters
        // must match the same expected number.
        button.onClick.calls.push_back({&receiver, "Clicked"});
        if (c.covered) {
            // Created after the button under the same canvas, so it lies on top. It has no Button
            // of its own, yet its image still keeps the press from the one below.
            GameObject& backdrop = GameObject::Create("Backdrop", &canvas.transform());
            backdrop.AddComponent<UiRect>().Stretch();
            backdrop.AddComponent<UiImage>();
        }
        InterfaceSystem& ui = engine.GetOrCreateSystem<InterfaceSystem>();
        ui.SetScreenSize(c.screen);
        ui.PointerDown(c.point);
        ui.PointerUp(c.point);
        EXPECT_EQ(codeClicks, c.clicks);
        EXPECT_EQ(received.clicks, c.clicks);
    }
}

TEST(ButtonHitTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    Engine engine;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = GameObject::Create("Play", &canvas.transform());
    object.AddComponent<UiRect>().sizeDelta = {100, 50};
    object.AddComponent<UiImage>();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    InterfaceSystem& ui = engine.GetOrCreateSystem<InterfaceSystem>();
    // The press lands on the button's centre; the release at y 600 is 200 units higher, far beyond
    // the button's half height of 25.
    ui.PointerDown({240, 400});
    EXPECT_TRUE(button.pressed());
    ui.PointerUp({240, 600});
    // The release clears the pressed state even though it does not count as a click.
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 0);
}

// A click that would run nothing is an error, once per button; a listener added by code as late as just
// before the click, or a scene call, is an onClick.
TEST(ButtonOnClick, AClickWithNeitherSceneCallsNorListenersIsAnErrorOnce) {
    enum class Wiring { none, callWithoutTarget, listenerAddedLate, sceneCall };
    const struct {
        const char* name;
        Wiring wiring;
        bool error;
    } cases[] = {{"nothing", Wiring::none, true},
                 {"a call whose target is missing", Wiring::callWithoutTarget, true},
                 {"a listener added just before the click", Wiring::listenerAddedLate, false},
                 {"a scene call", Wiring::sceneCall, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& canvas = GameObject::Create("Canvas");
        GameObject& object = GameObject::Create("ButtonItemBuy", &canvas.transform());
        Button& button = object.AddComponent<Button>();
        GameObject& receiver = GameObject::Create("Receiver");
        receiver.AddComponent<ClickReceiver>();
        // A call with a null target has nothing to run, so it must be reported just like an empty
        // onClick.
        if (c.wiring == Wiring::callWithoutTarget) button.onClick.calls.push_back({nullptr, "Clicked"});
        if (c.wiring == Wiring::sceneCall) button.onClick.calls.push_back({&receiver, "Clicked"});
        // A frame passes before the late listener is added, so a check made at start-up instead of
        // at the click would report that case wrongly.
        engine.Tick(0.02f);
        if (c.wiring == Wiring::listenerAddedLate) button.onClick.AddListener([] {});
        LogCapture log;
        // Called directly, without hit testing, which is why this button needs no rect or image.
        // The second call shows whether the error repeats.
        button.OnClick();
        button.OnClick();
        const std::string error = "error: button 'Canvas/ButtonItemBuy' was clicked but has no onClick";
        EXPECT_EQ(log.Contains(error), c.error) << log.Text();
        // find and rfind agree when the text occurs once, and both return npos when it is absent,
        // so this also holds for the cases without an error.
        EXPECT_EQ(log.Text().find(error) != log.Text().rfind(error), false) << "logged more than once";
    }
}

}  // namespace
}  // namespace qv
