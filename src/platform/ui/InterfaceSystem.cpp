/*
 * Lays out the interface trees, draws them into one list and routes pointer and keyboard input to
 * controls. Layout flattens the active objects under each canvas into nodes_, parents before
 * children and lower canvases first; BuildFrame walks that list forwards to draw, and NodeAt walks
 * it backwards to find what is on top. BeginFrame handles input first, and Animate builds the
 * picture later in the frame. Layout and input use canvas units with y up, and ToDraw converts to
 * the draw list's y down.
 */
#include "platform/ui/InterfaceSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiRect.h"

namespace qv {

namespace {

constexpr Rect kCanvasRect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};

Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A negative scale swaps the edges, so they are sorted again: x from 10 to 30 with scale -1 and
// offset 100 maps to 90 and 70, giving x 70 and width 20.
Rect Map(const Rect& rect, Vector2 scale, Vector2 offset) {
    const float x0 = rect.x * scale.x + offset.x;
    const float x1 = rect.xMax() * scale.x + offset.x;
    const float y0 = rect.y * scale.y + offset.y;
    const float y1 = rect.yMax() * scale.y + offset.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// Turns what a graphic has just drawn by its own z rotation (degrees, counter-clockwise on screen) about
// its pivot; vertices are in draw space, y down.
void RotateAbout(std::span<DrawList2D::Vertex> vertices, Vector2 pivot, float degrees) {
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    for (DrawList2D::Vertex& vertex : vertices) {
        const Vector2 offset = vertex.position - pivot;
        // The signs suit y running down: at 90 degrees an offset of (10, 0) becomes (0, -10),
        // which is straight up on screen.
        vertex.position = {pivot.x + offset.x * cosine + offset.y * sine,
                           pivot.y - offset.x * sine + offset.y * cosine};
    }
}

}  // namespace

void InterfaceSystem::SetScreenSize(Vector2 pixels) {
    screen_ = pixels;
    scaling_ = CanvasScaling::Fit({Canvas::kReferenceWidth, Canvas::kReferenceHeight}, pixels);
}

void InterfaceSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice has no effect; a second entry would lay out and draw its whole tree
    // twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void InterfaceSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Besides the frame's build, each pointer press and release runs this, so hit tests see current
// positions and BeforeLayout can be called several times in one frame.
void InterfaceSystem::Layout() {
    nodes_.clear();
    // Insertion sort: stable, and no scratch buffer for the handful of canvases there are.
    canvasOrder_.clear();
    for (Canvas* canvas : canvases_) {
        // Only a strictly higher sortOrder is passed over, so canvases with equal order stay in
        // the order they were added, the later one on top.
        auto place = canvasOrder_.end();
        while (place != canvasOrder_.begin() && (*(place - 1))->sortOrder > canvas->sortOrder) --place;
        canvasOrder_.insert(place, canvas);
    }
    for (Canvas* canvas : canvasOrder_) {
        GameObject& root = canvas->gameObject();
        if (!root.activeInHierarchy()) continue;
        const Frame frame{kCanvasRect, {1, 1}, {}};
        // The canvas object itself gets no node; its children start from the full reference
        // rectangle, unscaled, unclipped and with the frame's default alpha.
        for (const auto& child : root.children()) VisitObject(*child, frame, false, {});
    }
}

void InterfaceSystem::VisitObject(GameObject& object, const Frame& parent, bool clipped, const Rect& clip) {
    if (!object.activeInHierarchy()) return;
    UiControl* control = object.GetComponent<UiControl>();
    // Comes before the rectangle is computed, so what the control changes here already counts in
    // this layout.
    if (control != nullptr && control->isActiveAndEnabled()) control->BeforeLayout();
    UiRect* uiRect = object.GetComponent<UiRect>();
    const Rect local = uiRect != nullptr ? uiRect->ComputeIn(parent.rect) : parent.rect;
    const Vector3 localScale = object.transform().localScale();
    const Vector2 scale{localScale.x, localScale.y};
    const Vector2 pivot = uiRect != nullptr ? uiRect->pivot : Vector2{0.5f, 0.5f};
    const Vector2 pivotPoint{local.x + local.width * pivot.x, local.y + local.height * pivot.y};
    Frame frame;
    frame.rect = local;
    frame.mapScale = Multiply(parent.mapScale, scale);
    // Scales about the pivot by keeping that point fixed. With the pivot at 100, scale 0.5 and an
    // unscaled parent, the offset is 50: 100 stays at 100 and 120 moves to 110. The parent's
    // mapping is then applied on top, so nested scales combine.
    frame.mapOffset =
        Multiply(parent.mapScale, {pivotPoint.x * (1 - scale.x), pivotPoint.y * (1 - scale.y)}) + parent.mapOffset;
    const UiFade* fade = object.GetComponent<UiFade>();
    // Fades multiply down the tree: 0.5 inside 0.5 leaves 0.25.
    frame.alpha = fade != nullptr && fade->enabled() ? parent.alpha * fade->alpha : parent.alpha;
    const Rect world = Map(local, frame.mapScale, frame.mapOffset);
    if (uiRect != nullptr) {
        uiRect->rect_ = local;
        uiRect->worldRect_ = world;
        uiRect->worldScale_ = frame.mapScale;
        uiRect->parentScale_ = parent.mapScale;
    }
    const Vector2 worldPivot{world.x + world.width * pivot.x, world.y + world.height * pivot.y};
    // Added before the children are visited, which makes children draw over their parent and take
    // the pointer first.
    nodes_.push_back({&object, object.GetComponent<Graphic>(), control, world, frame.mapScale, clipped, clip,
                      frame.alpha, worldPivot});
    bool childClipped = clipped;
    Rect childClip = clip;
    if (const auto* area = object.GetComponent<ScrollArea>(); area != nullptr && area->isActiveAndEnabled()) {
        // Nested areas show only their common part. The node above keeps the clip from outside, so
        // an area clips its children but not its own graphic.
        childClip = clipped ? Rect::Intersect(clip, world) : world;
        childClipped = true;
    }
    for (const auto& child : object.children()) VisitObject(*child, frame, childClipped, childClip);
}

Rect InterfaceSystem::ToDraw(const Rect& canvasRect) const {
    // The top edge becomes the origin: y 700 with height 100 in the 800-high canvas becomes y 0.
    return {canvasRect.x, Canvas::kReferenceHeight - canvasRect.yMax(), canvasRect.width, canvasRect.height};
}

const DrawList2D& InterfaceSystem::BuildFrame() {
    // One build per frame number: repeated calls return the same list, and changes made after the
    // first call show in the next frame.
    if (builtFrame_ == Time::frameCount) return drawList_;
    builtFrame_ = Time::frameCount;
    Layout();
    builder_.Begin(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
    const auto contextOf = [&](const Node& node) {
        return UiDrawContext{ToDraw(node.worldRect), node.worldScale, scaling_.scale};
    };
    // Text is laid out (and glyphs rasterised) before anything draws, so every command of the frame names
    // the atlas pages' final versions.
    for (const Node& node : nodes_) {
        if (node.graphic != nullptr && node.graphic->isActiveAndEnabled()) node.graphic->Prepare(contextOf(node));
    }
    for (const Node& node : nodes_) {
        if (node.graphic == nullptr || !node.graphic->isActiveAndEnabled()) continue;
        const Rect drawClip = ToDraw(node.clip);
        builder_.SetClip(node.clipped ? &drawClip : nullptr);
        builder_.SetAlpha(node.alpha);
        // Marks where this graphic's vertices begin, so the modifier and the rotation leave
        // earlier graphics alone even when their commands were merged. The modifier runs first and
        // sees the unturned shape.
        const std::size_t firstVertex = builder_.vertexCount();
        node.graphic->Draw(builder_, contextOf(node));
        const MeshModifier* modifier = node.object->GetComponent<MeshModifier>();
        if (modifier != nullptr && modifier->enabled())
            modifier->ModifyMesh(builder_.VerticesFrom(firstVertex), node.alpha);
        // Nearly every graphic is unturned: the Euler angles' trigonometry is left to the few that are.
        const Transform& placed = node.object->transform();
        if (placed.localRotation() == Quaternion::identity()) continue;
        // Only the drawn vertices turn. The node's rectangle stays as laid out, so hit tests and
        // children ignore this rotation.
        if (const float degrees = placed.localEulerAngles().z; degrees != 0) {
            const Vector2 pivot{node.pivot.x, Canvas::kReferenceHeight - node.pivot.y};
            RotateAbout(builder_.VerticesFrom(firstVertex), pivot, degrees);
        }
    }
    return drawList_;
}

const InterfaceSystem::Node* InterfaceSystem::NodeAt(Vector2 canvasPoint) const {
    // Last drawn is topmost. A graphic with raycastTarget stops the search even without a control
    // of its own, which is how a panel shields what lies behind it.
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (node->clipped && !node->clip.Contains(canvasPoint)) continue;
        const bool graphicTarget =
            node->graphic != nullptr && node->graphic->raycastTarget && node->graphic->isActiveAndEnabled();
        const bool controlTarget = node->control != nullptr && node->control->isActiveAndEnabled();
        if ((graphicTarget || controlTarget) && node->worldRect.Contains(canvasPoint)) return &*node;
    }
    return nullptr;
}

// Climbs from the object hit to the nearest active control, so a press on a button's label reaches
// the button. The canvas object is the last one looked at.
UiControl* InterfaceSystem::ControlAbove(GameObject* object, bool dragOnly) {
    for (; object != nullptr; object = object->parentObject()) {
        UiControl* control = object->GetComponent<UiControl>();
        if (control != nullptr && control->isActiveAndEnabled() && (!dragOnly || control->WantsDrag())) return control;
        if (object->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

UiControl* InterfaceSystem::ControlAt(Vector2 canvasPoint) const {
    const Node* node = NodeAt(canvasPoint);
    return node != nullptr ? ControlAbove(node->object, false) : nullptr;
}

void InterfaceSystem::PointerDown(Vector2 screenPixels) {
    Layout();
    const Vector2 point = scaling_.ScreenToCanvas(screenPixels);
    const Node* node = NodeAt(point);
    pressed_ = node != nullptr ? ControlAbove(node->object, false) : nullptr;
    // Press and drag can have different receivers: for a button inside a scrolling list, the
    // button gets the press while the nearest ancestor that wants drags gets the movement.
    dragTarget_ = node != nullptr ? ControlAbove(node->object, true) : nullptr;
    pointerDown_ = true;
    dragging_ = false;
    downPosition_ = lastPosition_ = point;
    // The cast gives null for any other control or for empty space, so a press anywhere but on the
    // focused input removes the focus. Nothing is focused here.
    auto* input = dynamic_cast<TextInput*>(pressed_);
    if (input != focused_) Focus(nullptr);
    if (pressed_ != nullptr) pressed_->OnPointerDown({point, {}});
}

void InterfaceSystem::PointerHeld(Vector2 screenPixels) {
    if (!pointerDown_) return;
    const Vector2 point = scaling_.ScreenToCanvas(screenPixels);
    const Vector2 delta = point - lastPosition_;
    lastPosition_ = point;
    if (pressed_ != nullptr) pressed_->OnPointerHeld({point, delta});
    if (dragTarget_ == nullptr) return;
    if (dragging_) {
        dragTarget_->OnDrag({point, delta});
    } else if ((point - downPosition_).magnitude() >= kDragThreshold) {
        dragging_ = true;
        // The first drag covers the whole way from the press, so the content catches up with the
        // pointer. Pressed at 100, held at 106 and crossing the threshold at 112, the delta is 12
        // and not 6.
        const PointerEvent begin{point, point - downPosition_};
        dragTarget_->OnBeginDrag(begin);
        // Checked again because Forget may have cleared the target during OnBeginDrag.
        if (dragTarget_ != nullptr) dragTarget_->OnDrag(begin);
    }
}

void InterfaceSystem::PointerUp(Vector2 screenPixels) {
    if (!pointerDown_) return;
    // The press may have moved or hidden controls since the last layout, and ControlAt needs their
    // present places.
    Layout();
    const Vector2 point = scaling_.ScreenToCanvas(screenPixels);
    const PointerEvent event{point, point - lastPosition_};
    if (pressed_ != nullptr) pressed_->OnPointerUp(event);
    // A click needs a release over the control that was pressed and no drag in between, so
    // scrolling a list by one of its buttons does not click it. The second null check covers a
    // control forgotten during OnPointerUp.
    if (pressed_ != nullptr && !dragging_ && ControlAt(point) == pressed_) pressed_->OnClick();
    if (dragging_ && dragTarget_ != nullptr) dragTarget_->OnEndDrag(event);
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    pointerDown_ = false;
    dragging_ = false;
}

// The old input is told before the new one, so two inputs are never focused at once by this call.
void InterfaceSystem::Focus(TextInput* input) {
    if (focused_ == input) return;
    if (focused_ != nullptr) focused_->SetFocused(false);
    focused_ = input;
    if (focused_ != nullptr) focused_->SetFocused(true);
}

void InterfaceSystem::InsertText(std::string_view utf8) {
    if (focused_ != nullptr) focused_->InsertText(utf8);
}

void InterfaceSystem::Backspace() {
    if (focused_ != nullptr) focused_->Backspace();
}

void InterfaceSystem::Submit() {
    if (focused_ != nullptr) focused_->Submit();
}

// The system keeps plain pointers to controls between frames. A control that goes away must be
// dropped here, or the next pointer or key event would call into a dead object.
void InterfaceSystem::Forget(UiControl& control) {
    if (pressed_ == &control) pressed_ = nullptr;
    if (dragTarget_ == &control) dragTarget_ = nullptr;
    if (focused_ == &control) {
        focused_->SetFocused(false);
        focused_ = nullptr;
    }
}

// Tried every frame until a renderer exists, then never again: the renderer receives the list's
// address, so later frames reach it without another call, and a second entry would draw the
// interface twice.
void InterfaceSystem::HookRenderer() {
    if (rendererHooked_) return;
    Engine* engine = Engine::TryCurrent();
    Renderer* renderer = engine != nullptr ? engine->FindSystem<Renderer>() : nullptr;
    if (renderer == nullptr) return;
    renderer->Overlays().push_back(&drawList_);
    rendererHooked_ = true;
}

// Built after LateUpdate and before any system renders; every Render of the frame sees this list.
InterfaceSystem::InterfaceSystem() {
    // Created first, the input system applies each frame's events before this one reads them.
    if (Engine* engine = Engine::TryCurrent()) engine->GetOrCreateSystem<InputSystem>();
}

void InterfaceSystem::BeginFrame() {
    Input::BeginFrameOnce(Time::frameCount);
    // Comes first because the pointer calls below convert screen pixels with this scaling.
    SetScreenSize({Input::screenWidth(), Input::screenHeight()});
    // Press, hold and release are handled in this order, so a tap that starts and ends within one
    // frame still runs through all its steps. The press uses its own position, and movement since
    // then reaches PointerHeld as a delta.
    if (Input::GetPointerDown()) PointerDown(Input::pointerPressPosition());
    if (Input::GetPointer()) PointerHeld(Input::pointerPosition());
    if (Input::GetPointerUp()) PointerUp(Input::pointerPosition());
    // Keys follow the pointer, so text typed in the frame of a press outside the input no longer
    // reaches it. Submit comes last and includes the text of the same frame.
    if (!Input::inputString().empty()) InsertText(Input::inputString());
    if (Input::GetKeyDown(SDLK_BACKSPACE)) Backspace();
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER)) Submit();
}

void InterfaceSystem::Animate(float) {
    BuildFrame();
    HookRenderer();
}

}  // namespace qv
