// Headless script commands of the power-ups:
//   spawn ITEM [LANE] [Z]  lays a pick-up (coin, coinline, key, sneaker, magnet, jetpack, trampoline, xpoint,
//                          hoverboard, scoreBooster, headStart, mysteryBox, hoverbike, balloon, roadBonus,
//                          boxBonus) or an obstacle (block, to try the hoverboard on; train, an oncoming one
//                          that sounds its horn) in lane -1, 0 or 1 (default 0), Z ahead of the hero (default 30), on
//                          the chunk laid last so that the track brings it to the hero once;
//   dump PowerUps          the power-up flags, the multiplier, the coins and the running countdowns.
#include "runner/PowerUpScriptCommands.h"

#include <map>
#include <string>
#include <vector>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/loop/ScriptCommands.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/object/SceneData.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {
namespace {

constexpr float kLaneWidth = 5.0f;
constexpr float kDefaultAhead = 30.0f;

const std::map<std::string, std::string, std::less<>> kItemPrefabs{
    {"coin", "items/Coin"},
    {"coinline", "items/CoinLine"},
    {"key", "items/Key"},
    {"sneaker", "items/Sneakers"},
    {"magnet", "items/Magnet"},
    {"jetpack", "items/Jetpack"},
    {"trampoline", "items/Trampoline"},
    {"xpoint", "items/Multiplier"},
    {"hoverboard", "items/Hoverboard"},
    {"scoreBooster", "items/ScoreBooster"},
    {"headStart", "items/HeadStart"},
    {"mysteryBox", "items/MysteryBox"},
    {"hoverbike", "items/Cable"},
    {"balloon", "items/Balloon"},
    {"roadBonus", "items/BonusRoadEntry"},
    {"boxBonus", "items/BonusBox"},
    {"block", "obstacles/BlockFull"},
    {"train", "obstacles/TrainOncoming"},
};

bool ParseNumber(const std::string& text, float& value) {
    try {
        std::size_t used = 0;
        value = std::stof(text, &used);
        return used == text.size() && value > -1000 && value < 1000;
    } catch (const std::exception&) {
        return false;
    }
}

// A laid item always shows: the script asked for it.
void StartLaid(GameObject& laid) {
    if (auto* obstacle = dynamic_cast<Behaviour*>(laid.GetComponentByName("BarrierController"))) {
        obstacle->CallOperation("CallStart");
        return;
    }
    std::vector<ItemInformation*> items;
    laid.GetComponentsInChildren(items, true);
    for (ItemInformation* item : items) {
        item->percentShow = 100;
        item->CallStart();
    }
}

std::string SpawnCommand(ScriptSession&, const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.size() > 3) return "spawn needs ITEM [LANE] [Z]";
    const auto prefab = kItemPrefabs.find(arguments[0]);
    if (prefab == kItemPrefabs.end()) return "spawn: unknown item '" + arguments[0] + "'";
    float lane = 0;
    float ahead = kDefaultAhead;
    if (arguments.size() > 1 && (!ParseNumber(arguments[1], lane) || (lane != -1 && lane != 0 && lane != 1)))
        return "spawn: the lane is -1, 0 or 1, not '" + arguments[1] + "'";
    if (arguments.size() > 2 && (!ParseNumber(arguments[2], ahead) || ahead <= 0))
        return "spawn: Z is a distance ahead, not '" + arguments[2] + "'";
    const GameObject* original = SceneData::Prefab(prefab->second);
    if (original == nullptr) return "spawn: no prefab " + prefab->second;
    TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr || track->listShowTerrain.empty()) return "spawn: no track is laid";
    TerrainInformation& chunk = *track->listShowTerrain.back();
    GameObject& laid = Instantiate(*original, nullptr);
    laid.transform().SetPosition({lane * kLaneWidth, original->transform().localPosition().y, ahead});
    laid.transform().SetParent(&chunk.transform(), true);
    // Kept among the chunk's insteads, which its next restart hides: a laid item is met once.
    chunk.listInsteads.push_back(&laid);
    chunk.listOriginPointInsteads.push_back(laid.transform().localPosition());
    StartLaid(laid);
    return {};
}

nlohmann::json DumpPowerUps() {
    nlohmann::json panels = nlohmann::json::array();
    for (const CountdownPanelState& panel : Services().countdownPanels->ShownPanels()) {
        panels.push_back({{"item", static_cast<int>(panel.item)},
                          {"slot", panel.slot},
                          {"runTimeCool", panel.runTimeCool},
                          {"totalTime", panel.totalTime}});
    }
    return {{"useSkis", Modules::useSkis},
            {"usePower", Modules::usePower},
            {"useMagnet", Modules::useMagnet},
            {"useRocket", Modules::useRocket},
            {"useJumper", Modules::useJumper},
            {"useCable", Modules::useCable},
            {"useXPoint", Modules::useXPoint},
            {"useBonus", Modules::useBonus},
            {"statusGame", static_cast<int>(Modules::statusGame)},
            {"xPointPlayer", Modules::xPointPlayer},
            {"numberXpoint", Modules::numberXpoint},
            {"coinPlayer", Modules::coinPlayer},
            {"totalSkis", Modules::totalSkis},
            {"totalKey", Modules::totalKey},
            {"totalHeadStart", Modules::totalHeadStart},
            {"totalScoreBooster", Modules::totalScoreBooster},
            {"panels", panels}};
}

}  // namespace

void PowerUpScriptCommands::Add(std::string_view owner) {
    ScriptCommands::Add("spawn", owner, SpawnCommand);
    ScriptCommands::AddDump("PowerUps", owner, DumpPowerUps);
}

}  // namespace qv
