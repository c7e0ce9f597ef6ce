/*
 * Registers a "Race" dump that reports the online race as one JSON object, gathered on request
 * from the link, the manager, the banner and the counters in Modules.
 */
#include "multiplayer/RaceDump.h"

#include "core/Modules.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"

namespace qv {
namespace {

// Manager, link and banner may each be absent; their entries then become false, 0 or empty text,
// so the keys stay the same. A false "won" means a loss only if "resultShown" is true.
nlohmann::json DumpRace() {
    NetworkMagnager* manager = NetworkMagnager::Current();
    // With NetworkRoom as the room service, this request can itself create the link.
    RoomLink* link = NetworkMagnager::Link();
    const auto* banner =
        Modules::panelViewEnemy != nullptr ? Modules::panelViewEnemy->GetComponent<RunEffectViewEnemy>() : nullptr;
    return {
        {"service", link != nullptr ? std::string(link->Address()) : std::string()},
        {"connected", link != nullptr && link->Connected()},
        {"inRoom", link != nullptr && link->InRoom()},
        {"master", link != nullptr && link->IsMaster()},
        {"listNamePlayer", Modules::listNamePlayer},
        {"namePlayOnline", Modules::namePlayOnline},
        {"startViewOnline", Modules::startViewOnline},
        {"resultShown", banner != nullptr && banner->statusRun},
        {"won", banner != nullptr && banner->statusRun && banner->mesWin},
        {"winNow", Modules::winNow},
        {"loseNow", Modules::loseNow},
        {"failNow", Modules::failNow},
        {"totalWin", Modules::totalWin},
        {"bonusWin", Modules::bonusWin},
        {"statusPost", manager != nullptr && manager->statusPost},
        {"liveFrames", manager != nullptr ? manager->liveFrames : 0},
    };
}

}  // namespace

void RaceDump::Add(std::string_view owner) { ScriptCommands::AddDump("Race", owner, DumpRace); }

}  // namespace qv
