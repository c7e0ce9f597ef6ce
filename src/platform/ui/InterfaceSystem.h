#pragma once

#include <string_view>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/CanvasScaling.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/Rect.h"

namespace qv {

class Canvas;
class GameObject;
class Graphic;
class TextInput;
class UiControl;

// The engine's interface: lays out every canvas, builds the frame's DrawList2D (handed to the renderer as
// an overlay) and turns pointer reports into presses, drags and clicks by hit testing the top-most object
// under the pointer. Get it with Engine::GetOrCreateSystem<InterfaceSystem>().
class InterfaceSystem final : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10;  // canvas units before a press becomes a drag

    InterfaceSystem();

    void SetScreenSize(Vector2 pixels);
    const CanvasScaling& scaling() const { return scaling_; }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Computes every rectangle from the anchors; the pointer and the frame build call it.
    void Layout();
    // Layout plus the draw list; built once per frame, so callers may ask again.
    const DrawList2D& BuildFrame();
    const DrawList2D& drawList() const { return drawList_; }

    // The primary pointer in screen pixels with y up, as the input layer reports it.
    void PointerDown(Vector2 screenPixels);
    void PointerHeld(Vector2 screenPixels);
    void PointerUp(Vector2 screenPixels);
    // The control that would take a press at a canvas point: nullptr when nothing is there or a
    // non-control (a dialog's backdrop) covers it.
    UiControl* ControlAt(Vector2 canvasPoint) const;

    // Keyboard text for the focused text field (SDL text input events, Backspace, Enter).
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();
    void Focus(TextInput* input);
    TextInput* focused() const { return focused_; }

    // Drops every reference to a control that is going away.
    void Forget(UiControl& control);

    // Feeds this frame's pointer, text and screen size from the input layer.
    void BeginFrame() override;
    void Animate(float) override;

private:
    struct Frame {
        Rect rect;  // layout space
        Vector2 mapScale{1, 1};
        Vector2 mapOffset;
        float alpha = 1;  // the product of the fades above
    };
    struct Node {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        UiControl* control = nullptr;
        Rect worldRect;
        Vector2 worldScale{1, 1};
        bool clipped = false;
        Rect clip;  // canvas units, y up
        float alpha = 1;
        Vector2 pivot;  // canvas units, y up: what the graphic's own z rotation turns about
    };

    void VisitObject(GameObject& object, const Frame& parent, bool clipped, const Rect& clip);
    const Node* NodeAt(Vector2 canvasPoint) const;
    static UiControl* ControlAbove(GameObject* object, bool dragOnly);
    Rect ToDraw(const Rect& canvasRect) const;
    void HookRenderer();

    Vector2 screen_{480, 800};
    CanvasScaling scaling_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> canvasOrder_;
    std::vector<Node> nodes_;
    DrawList2D drawList_;
    DrawListBuilder builder_{drawList_};
    long builtFrame_ = -1;
    bool rendererHooked_ = false;

    UiControl* pressed_ = nullptr;
    UiControl* dragTarget_ = nullptr;
    TextInput* focused_ = nullptr;
    bool pointerDown_ = false;
    bool dragging_ = false;
    Vector2 downPosition_;
    Vector2 lastPosition_;
};

}  // namespace qv
