// The main page's input: the touch area's down, stay and up reports turned into swipes and the double
// tap, the desktop keys played through the same path, the back key, and the pause when the window is
// left.
#include <SDL2/SDL_keycode.h>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/pages/PageMainGame.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"

namespace qv {

namespace {

const Vector2 kNoTap{-1000, -1000};
constexpr float kDoubleTapRadius = 10;  // reference pixels
constexpr float kDoubleTapSeconds = 0.25f;

struct KeySwipe {
    SDL_Keycode key;
    Vector2 direction;
};

constexpr KeySwipe kKeySwipes[] = {{SDLK_LEFT, {-1, 0}}, {SDLK_a, {-1, 0}}, {SDLK_RIGHT, {1, 0}}, {SDLK_d, {1, 0}},
                                   {SDLK_UP, {0, 1}},    {SDLK_w, {0, 1}},  {SDLK_DOWN, {0, -1}}, {SDLK_s, {0, -1}}};

Vector2 ScreenCentre() { return {Input::screenWidth() / 2, Input::screenHeight() / 2}; }

void FireHoverboard() {
    GameObject* hero = Modules::mainCharacter;
    if (hero == nullptr || hero->SendMessage("UseSkis", SendMessageOptions::dontRequireReceiver)) return;
    static bool told = false;
    if (!told) Log::Info("main page: the double tap fires no hoverboard, the hero has no hoverboard power-up");
    told = true;
}

}  // namespace

void PageMainGame::InputButtonDown() { PressAt(Input::pointerPosition()); }

void PageMainGame::InputButtonStay() { HoldAt(Input::pointerPosition()); }

void PageMainGame::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGame::ResetDoubleTap() { oldTap = kNoTap; }

void PageMainGame::PressAt(Vector2 position) {
    const float radius = Input::screenWidth() / Modules::KTCScenes.x * kDoubleTapRadius;
    if ((position - oldTap).magnitude() <= radius) {
        FireHoverboard();
        oldTap = kNoTap;
    } else {
        oldTap = position;
        Invoke("ResetDoubleTap", kDoubleTapSeconds);
    }
    startPos = position;
    firstSwipe = true;
}

void PageMainGame::HoldAt(Vector2 position) {
    if (!firstSwipe) return;
    const float signedX = position.x - startPos.x;
    const float signedY = position.y - startPos.y;
    const float dx = signedX < 0 ? -signedX : signedX;
    const float dy = signedY < 0 ? -signedY : signedY;
    if (dx <= dy) {
        if (dy <= minSwipeDistY * Input::screenHeight() / Modules::KTCScenes.y) return;
        SwipeHero(signedY > 0 ? "up" : "down");
    } else {
        if (dx <= minSwipeDistX * Input::screenWidth() / Modules::KTCScenes.x) return;
        SwipeHero(signedX > 0 ? "right" : "left");
    }
}

void PageMainGame::SwipeHero(const std::string& direction) {
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = direction;
    firstSwipe = false;
    HeroController* hero = Hero();
    if (hero == nullptr) return;
    if (direction == "up") hero->MoveUp(checkMoreMove);
    else if (direction == "down") hero->MoveDown(checkMoreMove);
    else if (direction == "right") hero->MoveRight(checkMoreMove);
    else hero->MoveLeft(checkMoreMove);
}

// A key is a whole touch of its own, played at once: a press at the centre, a drag well past the
// threshold and the release; Space is two presses on one spot.
void PageMainGame::PlayKeyGestures() {
    if (containUIPlay == nullptr || !containUIPlay->activeInHierarchy()) return;
    for (const KeySwipe& mapping : kKeySwipes) {
        if (!Input::GetKeyDown(mapping.key)) continue;
        const Vector2 centre = ScreenCentre();
        startPos = centre;
        firstSwipe = true;
        HoldAt(centre +
               Vector2{mapping.direction.x * Input::screenWidth(), mapping.direction.y * Input::screenHeight()});
        InputButtonUp();
    }
    if (Input::GetKeyDown(SDLK_SPACE)) {
        const Vector2 spot = ScreenCentre() + Vector2{0, -Input::screenHeight() / 4};
        PressAt(spot);
        if (oldTap.x != kNoTap.x) PressAt(spot);
        InputButtonUp();
    }
}

// While a dialog is shown the dialogs answer the back key themselves and the page skips its frame.
bool PageMainGame::HandleBackKey() {
    if (!CheckNoMessageShow()) return true;
    if (!Input::GetBackKeyDown()) return false;
    if (Modules::statusGame == StatusGame::play) ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu) ButtonSettingClick();
    return false;
}

// In the menu, Space and Return are the tap on "tap to play".
void PageMainGame::PlayMenuKeys() {
    if (containUIMenu == nullptr || !containUIMenu->activeInHierarchy()) return;
    if (Input::GetKeyDown(SDLK_SPACE) || Input::GetKeyDown(SDLK_RETURN)) ClickPlayGame(true);
}

// A run does not go on behind the player's back: leaving the window pauses it as the pause button does.
void PageMainGame::PauseWhenWindowInactive() {
    if (Input::windowActive()) {
        if (pausedByWindow_ && (mesPauseGame == nullptr || !mesPauseGame->activeSelf())) Time::timeScale = 1;
        pausedByWindow_ = false;
        return;
    }
    if (pausedByWindow_ || Modules::statusGame != StatusGame::play || !CheckNoMessageShow()) return;
    pausedByWindow_ = true;
    ButtonPauseGameClick();
    Time::timeScale = 0;
}

void PageMainGame::Update() {
    PauseWhenWindowInactive();
    if (Time::timeScale == 0) {
        InputButtonUp();
        return;
    }
    if (HandleBackKey()) return;
    PlayKeyGestures();
    PlayMenuKeys();
    if (mesAniStart) RunIntroStep();
}

}  // namespace qv
