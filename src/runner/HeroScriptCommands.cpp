// Headless script commands of the hero: `hero left|right|up|down` are the swipes as the main page hands them
// on (refused swipes wait in the buffer), `hero doubletap` fires the hoverboard; `dump Hero` shows the
// movement state and the clip now playing.
#include "core/Modules.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"
#include "runner/HeroController.h"

namespace qv {
namespace {

HeroController* MainHero() {
    return Modules::mainCharacter != nullptr ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

std::string HeroCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "hero needs one of left, right, up, down, doubletap";
    HeroController* hero = MainHero();
    if (hero == nullptr) return "hero: there is no main character";
    const std::string& action = arguments[0];
    if (action == "left")
        hero->MoveLeft(true);
    else if (action == "right")
        hero->MoveRight(true);
    else if (action == "up")
        hero->MoveUp(true);
    else if (action == "down")
        hero->MoveDown(true);
    else if (action == "doubletap")
        hero->gameObject().SendMessage("UseSkis");
    else
        return "hero: unknown action '" + action + "'";
    return {};
}

nlohmann::json DumpHero() {
    HeroController* hero = MainHero();
    if (hero == nullptr) return {{"missing", true}};
    nlohmann::json dump = StateDump::Fields(*hero);
    const Vector3 position = hero->transform().position();
    dump["position"] = {position.x, position.y, position.z};
    dump["clip"] = hero->currentClip();
    return dump;
}

[[maybe_unused]] const bool kHeroCommandsAdded = [] {
    ScriptCommands::Add("hero", HeroCommand);
    ScriptCommands::AddDump("Hero", DumpHero);
    return true;
}();

}  // namespace
}  // namespace qv
