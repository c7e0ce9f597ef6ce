/*
 * Collects mouse, touch, key, controller and text input and turns it into state that stays fixed
 * for a frame. HandleEvent and the Inject methods queue events in pending_ and text in
 * pendingText_, while window events take effect at once. BeginFrame clears what lasted one frame,
 * then runs the due releases and the queued events through Apply, and the getters read the
 * resulting frame_. BeginFrameOnce keeps this to one run per frame number. The state is static and
 * unlocked, so calls belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/GamepadInput.h"
#include "platform/input/InputJournal.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace qv {
namespace {

constexpr std::size_t kMaxPendingEvents = 1024;
// Counted in bytes, not characters.
constexpr std::size_t kMaxPendingText = 1024;

using EventKind = InputEvent::Kind;
using Event = InputEvent;

// The down and up flags, keysDown, keysUp and the text last one frame; the held state carries over
// until a release. A press and release that arrive in the same frame set both down and up and
// leave held false.
struct FrameState {
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vector2 pointerPosition;
    Vector2 pressPosition;
    std::vector<SDL_Keycode> keysDown;
    std::vector<SDL_Keycode> keysHeld;
    std::vector<SDL_Keycode> keysUp;
    std::string text;
};

FrameState frame_;
std::vector<Event> pending_;
std::vector<Event> applying_;              // this frame's events in order: the due releases, then what arrived
std::vector<SDL_Keycode> releasesQueued_;  // injected presses to release after their frame
std::vector<SDL_Keycode> releasesDue_;     // released at the next BeginFrame
std::string pendingText_;
// Means something only while fingerDown_ is true.
SDL_FingerID primaryFinger_ = -1;
bool fingerDown_ = false;

bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Queue(const Event& event) {
    // Without a running engine nothing takes the events: past the bound they are dropped.
    if (pending_.size() >= kMaxPendingEvents) return;
    if (Engine* engine = Engine::TryCurrent()) engine->GetOrCreateSystem<InputSystem>();
    pending_.push_back(event);
}

// Down and up are recorded only when the held state changes, so repeated presses and stray
// releases leave no mark.
void Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::pointerDown:
            // A second press while held only moves the pointer; pressPosition keeps the point
            // where the press began.
            if (!frame_.pointerHeld) {
                frame_.pointerDown = true;
                frame_.pointerHeld = true;
                frame_.pressPosition = event.position;
            }
            frame_.pointerPosition = event.position;
            return;
        case EventKind::pointerMove:
            frame_.pointerPosition = event.position;
            return;
        case EventKind::pointerUp:
            if (frame_.pointerHeld) {
                frame_.pointerUp = true;
                frame_.pointerHeld = false;
            }
            frame_.pointerPosition = event.position;
            return;
        case EventKind::keyDown:
            if (!Contains(frame_.keysHeld, event.key)) {
                frame_.keysHeld.push_back(event.key);
                frame_.keysDown.push_back(event.key);
            }
            return;
        case EventKind::keyUp:
            if (Contains(frame_.keysHeld, event.key)) {
                std::erase(frame_.keysHeld, event.key);
                frame_.keysUp.push_back(event.key);
            }
            return;
    }
}

}  // namespace

bool Input::GetPointerDown() { return frame_.pointerDown; }
bool Input::GetPointer() { return frame_.pointerHeld; }
bool Input::GetPointerUp() { return frame_.pointerUp; }
Vector2 Input::pointerPosition() { return frame_.pointerPosition; }
Vector2 Input::pointerPressPosition() { return frame_.pressPosition; }
const std::string& Input::inputString() { return frame_.text; }

bool Input::GetKeyDown(SDL_Keycode key) { return Contains(frame_.keysDown, key); }
bool Input::GetKey(SDL_Keycode key) { return Contains(frame_.keysHeld, key); }
bool Input::GetKeyUp(SDL_Keycode key) { return Contains(frame_.keysUp, key); }

void Input::SetScreenSize(float width, float height) {
    // Touch positions are scaled by this size, and a zero would put them all at 0, so the last
    // usable size is kept.
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            Queue({event.type == SDL_MOUSEBUTTONDOWN ? EventKind::pointerDown : EventKind::pointerUp,
                   FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue({EventKind::pointerMove,
                   FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // These are touches SDL makes up from the mouse, whose own events are already handled
            // above.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // Only the first finger down is the primary pointer, until it lifts.
            const bool primary = fingerDown_ && event.tfinger.fingerId == primaryFinger_;
            // If finger 1 is down and finger 2 lands, finger 2 is ignored. When finger 1 lifts,
            // finger 2 does not take over: its motion and lift are skipped as well, and the next
            // finger to land becomes primary.
            if (event.type == SDL_FINGERDOWN && fingerDown_) return;
            if (event.type != SDL_FINGERDOWN && !primary) return;
            // SDL gives finger positions as fractions from the top left, while positions here grow
            // upwards. On an 800x600 screen (0.25, 0.25) becomes (200, 450).
            const Vector2 position{event.tfinger.x * screenWidth_, (1.0f - event.tfinger.y) * screenHeight_};
            if (event.type == SDL_FINGERDOWN) {
                fingerDown_ = true;
                primaryFinger_ = event.tfinger.fingerId;
                Queue({EventKind::pointerDown, position});
            } else if (event.type == SDL_FINGERUP) {
                fingerDown_ = false;
                Queue({EventKind::pointerUp, position});
            } else {
                Queue({EventKind::pointerMove, position});
            }
            return;
        }
        case SDL_KEYDOWN:
            // Apply would ignore repeats of a held key anyway, but here they do not use up room in
            // the bounded queue.
            if (event.key.repeat == 0) Queue({EventKind::keyDown, {}, event.key.keysym.sym});
            return;
        case SDL_KEYUP:
            Queue({EventKind::keyUp, {}, event.key.keysym.sym});
            return;
        case SDL_TEXTINPUT:
            InjectText(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        default:
            // Controller input comes back through InjectKeyDown and InjectKeyUp, so it waits in
            // the same queue as the keyboard.
            GamepadInput::HandleEvent(event);
            return;
    }
}

void Input::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SetScreenSize(static_cast<float>(event.data1), static_cast<float>(event.data2));
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            windowFocused_ = false;
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            windowFocused_ = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            windowMinimised_ = true;
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            windowMinimised_ = false;
            return;
        default:
            return;
    }
}

void Input::InjectPointerDown(float x, float y) { Queue({EventKind::pointerDown, {x, y}}); }
void Input::InjectPointerMove(float x, float y) { Queue({EventKind::pointerMove, {x, y}}); }
void Input::InjectPointerUp(float x, float y) { Queue({EventKind::pointerUp, {x, y}}); }
void Input::InjectKeyDown(SDL_Keycode key) { Queue({EventKind::keyDown, {}, key}); }
void Input::InjectKeyUp(SDL_Keycode key) { Queue({EventKind::keyUp, {}, key}); }

// Holds the key for one frame. The press is applied at the next BeginFrame, which also moves the
// release from queued to due; the BeginFrame after that applies the release.
void Input::InjectKey(SDL_Keycode key) {
    InjectKeyDown(key);
    releasesQueued_.push_back(key);
}

void Input::InjectText(std::string_view text) {
    // The inner min keeps the subtraction from wrapping. With 1000 bytes waiting there is room for
    // 24 more, and the rest of the text is dropped.
    const std::size_t room = kMaxPendingText - std::min(kMaxPendingText, pendingText_.size());
    pendingText_.append(text.substr(0, std::min(room, text.size())));
}

void Input::BeginFrame() {
    frame_.pointerDown = false;
    frame_.pointerUp = false;
    frame_.keysDown.clear();
    frame_.keysUp.clear();
    // The swap hands the waiting text to this frame; the clear then removes last frame's text,
    // which the swap left in pendingText_.
    frame_.text.swap(pendingText_);
    pendingText_.clear();
    applying_.clear();
    // Releases go ahead of new events so that a key injected in two successive frames goes up and
    // then down again. The other way round, Apply would ignore the second press because the key is
    // still held, and the release would then end it.
    for (const SDL_Keycode key : releasesDue_) applying_.push_back({EventKind::keyUp, {}, key});
    // The due releases have been copied by now, so the queued ones take their place for the next
    // frame and the clear discards the old ones.
    releasesDue_.swap(releasesQueued_);
    releasesQueued_.clear();
    applying_.insert(applying_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // The journal gets the events before Apply filters them, so it also sees those that change
    // nothing.
    if (journal_ != nullptr) journal_->Frame(Time::frameCount, applying_, frame_.text);
    for (const Event& event : applying_) Apply(event);
}

void Input::BeginFrameOnce(long frame) {
    // A second BeginFrame in the same frame would wipe the down and up flags before later readers
    // saw them.
    if (frame == begunFrame_) return;
    begunFrame_ = frame;
    BeginFrame();
}

// Held keys and the pointer are dropped without reporting an up. The pointer positions, the screen
// size and the journal stay as they are.
void Input::Reset() {
    // Lets the next BeginFrameOnce run even if its frame number equals the last one begun, as when
    // counting restarts at 0.
    begunFrame_ = -1;
    frame_.pointerDown = frame_.pointerHeld = frame_.pointerUp = false;
    frame_.keysDown.clear();
    frame_.keysHeld.clear();
    frame_.keysUp.clear();
    frame_.text.clear();
    pending_.clear();
    releasesQueued_.clear();
    releasesDue_.clear();
    pendingText_.clear();
    // This alone frees the primary finger, since primaryFinger_ is not consulted while no finger
    // is down.
    fingerDown_ = false;
    windowFocused_ = true;
    windowMinimised_ = false;
}

}  // namespace qv
