/*
 * Turns SDL game controller events into key presses and releases injected through Input. Open
 * starts SDL's controller support and opens the devices present; HandleEvent then follows devices
 * coming and going, maps buttons to keys and passes stick motion to MoveStick. Open handles sit in
 * a map keyed by joystick instance id. The state of the two stick axes is static and shared by all
 * controllers.
 */
#include "platform/input/GamepadInput.h"

#include <SDL2/SDL.h>

#include <map>

#include "platform/device/Log.h"
#include "platform/input/Input.h"

namespace qv {
namespace {

// The stick counts as pushed past half way and as released below a third, so it does not flicker.
constexpr Sint16 kStickPressed = 16000;
constexpr Sint16 kStickReleased = 11000;

std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> controllers;
    return controllers;
}

struct StickAxis {
    SDL_Keycode negative = SDLK_UNKNOWN;
    SDL_Keycode positive = SDLK_UNKNOWN;
    // The key this axis has injected as down and not yet released; SDLK_UNKNOWN when there is
    // none.
    SDL_Keycode held = SDLK_UNKNOWN;
};

StickAxis& Axis(Uint8 axis) {
    static StickAxis horizontal{SDLK_LEFT, SDLK_RIGHT};
    static StickAxis vertical{SDLK_UP, SDLK_DOWN};  // SDL's stick y grows downwards
    // Any axis other than the left stick's x gives the vertical state, so MoveStick filters the
    // index first.
    return axis == SDL_CONTROLLER_AXIS_LEFTX ? horizontal : vertical;
}

SDL_Keycode KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return SDLK_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return SDLK_RIGHT;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return SDLK_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return SDLK_DOWN;
        case SDL_CONTROLLER_BUTTON_A:
            return SDLK_SPACE;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return SDLK_AC_BACK;
        default:
            return SDLK_UNKNOWN;
    }
}

void OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning(std::string("a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL can also announce a device that Open has already opened. It counts opens of the same
    // controller, so closing here gives back only the extra one and the stored handle stays
    // usable.
    if (!Controllers().emplace(id, controller).second) SDL_GameControllerClose(controller);
}

void CloseController(SDL_JoystickID id) {
    const auto found = Controllers().find(id);
    // A device that was never opened has no entry, and its removal is ignored.
    if (found == Controllers().end()) return;
    SDL_GameControllerClose(found->second);
    Controllers().erase(found);
}

void MoveStick(Uint8 axisIndex, Sint16 value) {
    if (axisIndex != SDL_CONTROLLER_AXIS_LEFTX && axisIndex != SDL_CONTROLLER_AXIS_LEFTY) return;
    StickAxis& axis = Axis(axisIndex);
    // Between the two thresholds the held key stays as it is. From rest, 17000 on the x axis
    // presses right, a drop to 12000 keeps it, and 9000 releases it; rising to 12000 from rest
    // presses nothing.
    SDL_Keycode wanted = axis.held;
    if (value <= -kStickPressed) wanted = axis.negative;
    else if (value >= kStickPressed) wanted = axis.positive;
    else if (value > -kStickReleased && value < kStickReleased) wanted = SDLK_UNKNOWN;
    if (wanted == axis.held) return;
    // The old key goes up before the new one goes down, so a flick from right to left never leaves
    // both held by this axis.
    if (axis.held != SDLK_UNKNOWN) Input::InjectKeyUp(axis.held);
    if (wanted != SDLK_UNKNOWN) Input::InjectKeyDown(wanted);
    axis.held = wanted;
}

}  // namespace

bool GamepadInput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("no game controller support: ") + SDL_GetError());
        return false;
    }
    for (int device = 0; device < SDL_NumJoysticks(); ++device) OpenController(device);
    return true;
}

bool GamepadInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL passes a device index, but for a removed one the instance
            // id, which is the key of the map.
            OpenController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const SDL_Keycode key = KeyOfButton(event.cbutton.button);
            // An unmapped button is still a controller event, so it counts as taken.
            if (key == SDLK_UNKNOWN) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) Input::InjectKeyDown(key);
            else Input::InjectKeyUp(key);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            MoveStick(event.caxis.axis, event.caxis.value);
            return true;
        default:
            return false;
    }
}

void GamepadInput::Close() {
    // The map holds raw pointers, so each controller is closed before the entries go.
    for (const auto& [id, controller] : Controllers()) SDL_GameControllerClose(controller);
    Controllers().clear();
}

}  // namespace qv
