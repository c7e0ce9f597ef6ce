// Headless script commands of the hero: `swipe left|right|up|down` are the swipes as the main page hands them
// on (refused swipes wait in the buffer), `doubletap` fires the hoverboard; `dump Hero` shows the movement
// state and the clip now playing. The raw touch gestures are the input layer's `drag` and `doubletouch`.
#include "runner/HeroScriptCommands.h"

#include "core/Modules.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "runner/HeroController.h"

namespace qv {
namespace {

std::string SwipeCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "swipe needs one of left, right, up, down";
    HeroController* hero = HeroController::Main();
    if (hero == nullptr) return "swipe: there is no main character";
    const std::string& direction = arguments[0];
    if (direction == "left") hero->MoveLeft(true);
    else if (direction == "right") hero->MoveRight(true);
    else if (direction == "up") hero->MoveUp(true);
    else if (direction == "down") hero->MoveDown(true);
    else return "swipe: unknown direction '" + direction + "'";
    return {};
}

std::string DoubleTapCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    if (!arguments.empty()) return "doubletap takes no arguments";
    HeroController* hero = HeroController::Main();
    if (hero == nullptr) return "doubletap: there is no main character";
    hero->gameObject().SendMessage("UseSkis");
    return {};
}

nlohmann::json DumpHero() {
    HeroController* hero = HeroController::Main();
    if (hero == nullptr) return {{"missing", true}};
    nlohmann::json dump = StateDump::Fields(*hero);
    const Vector3 position = hero->transform().position();
    dump["position"] = {position.x, position.y, position.z};
    dump["clip"] = hero->currentClip();
    return dump;
}

}  // namespace

void HeroScriptCommands::Add(std::string_view owner) {
    ScriptCommands::Add("swipe", owner, SwipeCommand);
    ScriptCommands::Add("doubletap", owner, DoubleTapCommand);
    ScriptCommands::AddDump("Hero", owner, DumpHero);
}

}  // namespace qv
