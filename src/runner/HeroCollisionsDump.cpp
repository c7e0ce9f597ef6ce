// `dump Crash` for headless scripts: the class of the hero's last solid contact, the chaser's distance,
// the crash state and whether the save-me offer is on its way.
#include "runner/HeroCollisionsDump.h"

#include <array>
#include <string_view>

#include "core/Modules.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "runner/HeroController.h"

namespace qv {
namespace {

// The enum's value is the index, so the names must keep the order of TypeCollider's enumerators;
// index 4, for example, prints "front".
constexpr std::array<std::string_view, 6> kColliderNames{"top", "bottom", "right", "left", "front", "slower"};
// Follows StatusHero's order in the same way; a new state needs its name at the matching place.
constexpr std::array<std::string_view, 10> kHeroNames{"idle",  "run",  "jump",  "down",  "left",
                                                      "right", "fall", "fallA", "fallB", "fallC"};

// The cast to an unsigned type turns a negative value into a huge index, so the single comparison
// catches values off both ends and gives "?".
template <std::size_t N, class Enum>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

nlohmann::json DumpCrash() {
    const HeroController* hero = HeroController::Main();
    // Without a main hero the dump is just "missing", so a script can tell that apart from a hero
    // at rest.
    if (hero == nullptr) return {{"missing", true}};
    return {
        {"typeCollider", NameOf(kColliderNames, hero->typeCollider)},
        {"statusHero", NameOf(kHeroNames, hero->statusHero)},
        {"distanceEnemy", Modules::distanceEnemy},
        {"statusGame", static_cast<int>(Modules::statusGame)},
        {"bouncingBack", !hero->doneBackHero},
        {"offerPending", hero->IsInvoking("ShowBoxSaveMe")},
        {"crackedScreen", Modules::panelCrackGlass != nullptr && Modules::panelCrackGlass->activeSelf()},
        {"timeSaveMe", Modules::timeSaveMe},
    };
}

}  // namespace

// Registers the function, not a result: the values are read when the dump is asked for.
void HeroCollisionsDump::Add(std::string_view owner) { ScriptCommands::AddDump("Crash", owner, DumpCrash); }

}  // namespace qv
