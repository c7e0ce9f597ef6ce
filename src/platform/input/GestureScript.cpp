/*
 * Plays scripted taps, swipes and key presses by injecting events into Input and advancing the
 * session so that frames consume them. Each command checks its arguments before it injects
 * anything and returns an error text, or an empty string on success. Pressing, moving and
 * releasing are separated by an Advance, because events injected together would all land in the
 * same frame.
 */
#include "platform/input/GestureScript.h"

#include <SDL2/SDL_keyboard.h>

#include <cmath>
#include <stdexcept>

#include "platform/input/Input.h"

namespace qv {
namespace {

constexpr int kSwipeSteps = 4;

// The point given as "X Y", or the screen centre with no arguments; empty error text on success.
std::string ParsePoint(const std::vector<std::string>& arguments, const char* command, Vector2& point) {
    // The centre is stored first, so a call without arguments can return at once.
    point = {Input::screenWidth() / 2, Input::screenHeight() / 2};
    if (arguments.empty()) return {};
    if (arguments.size() != 2) return std::string(command) + " takes no position or X and Y";
    try {
        std::size_t usedX = 0, usedY = 0;
        point = {std::stof(arguments[0], &usedX), std::stof(arguments[1], &usedY)};
        // stof stops at the first character it cannot use: for "12px" it reads 2 of 4 characters.
        // The throw sends such text to the same error as text with no number or a number out of
        // range.
        if (usedX != arguments[0].size() || usedY != arguments[1].size()) throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
        return std::string(command) + " needs numbers for X and Y, not '" + arguments[0] + " " + arguments[1] + "'";
    }
    // stof accepts "nan" and "inf" as numbers, so they have to be refused separately.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::string(command) + " needs finite X and Y";
    return {};
}

void PlayTap(ScriptSession& session, Vector2 point) {
    Input::InjectPointerDown(point.x, point.y);
    session.Advance(GestureScript::kStepSeconds);
    Input::InjectPointerUp(point.x, point.y);
    // Gives the release a frame of its own; otherwise the press of a second tap would share it.
    session.Advance(GestureScript::kStepSeconds);
}

}  // namespace

std::string GestureScript::Tap(ScriptSession& session, const std::vector<std::string>& arguments) {
    Vector2 point;
    if (std::string error = ParsePoint(arguments, "tap", point); !error.empty()) return error;
    PlayTap(session, point);
    return {};
}

std::string GestureScript::DoubleTap(ScriptSession& session, const std::vector<std::string>& arguments) {
    Vector2 point;
    if (std::string error = ParsePoint(arguments, "doubletouch", point); !error.empty()) return error;
    PlayTap(session, point);
    PlayTap(session, point);
    return {};
}

std::string GestureScript::Swipe(ScriptSession& session, const std::vector<std::string>& arguments) {
    const std::string direction = arguments.size() == 1 ? arguments[0] : "";
    // On a 480 by 800 screen a swipe covers 120 pixels across or 200 along. "up" adds to y because
    // y grows upwards.
    const float across = Input::screenWidth() / 4;
    const float along = Input::screenHeight() / 4;
    Vector2 travel;
    if (direction == "left") travel = {-across, 0};
    else if (direction == "right") travel = {across, 0};
    else if (direction == "up") travel = {0, along};
    else if (direction == "down") travel = {0, -along};
    else return "drag needs one of left, right, up, down";

    const Vector2 start{Input::screenWidth() / 2, Input::screenHeight() / 2};
    Input::InjectPointerDown(start.x, start.y);
    session.Advance(kStepSeconds);
    for (int step = 1; step <= kSwipeSteps; ++step) {
        // Going left on a 480 wide screen, x starts at 240 and the four moves reach 210, 180, 150
        // and 120. Each position is computed from the start, so rounding does not build up.
        const Vector2 at = start + travel * (static_cast<float>(step) / kSwipeSteps);
        Input::InjectPointerMove(at.x, at.y);
        session.Advance(kStepSeconds);
    }
    // This equals the last move, where the fraction is 4/4, so the release adds no further travel.
    const Vector2 end = start + travel;
    Input::InjectPointerUp(end.x, end.y);
    session.Advance(kStepSeconds);
    return {};
}

std::string GestureScript::Key(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "key needs one key name";
    const SDL_Keycode key = KeyFromName(arguments[0]);
    if (key == SDLK_UNKNOWN) return "key does not know the key '" + arguments[0] + "'";
    Input::InjectKey(key);
    // InjectKey spreads the press and its release over two frames: the first Advance lets the
    // press be applied, the second the release.
    session.Advance(kStepSeconds);
    session.Advance(kStepSeconds);
    return {};
}

SDL_Keycode GestureScript::KeyFromName(std::string_view name) {
    // Empty or overlong names are refused before the lookup. The copy below supplies the
    // terminating null that SDL needs and a string_view may lack.
    if (name.empty() || name.size() > 32) return SDLK_UNKNOWN;
    // SDL's lookup ignores case and knows "Escape", "Space", "Left", "Return", letters and digits.
    return SDL_GetKeyFromName(std::string(name).c_str());
}

}  // namespace qv
