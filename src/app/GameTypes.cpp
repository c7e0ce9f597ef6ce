#include "app/GameTypes.h"

#include <string_view>

#include "app/DemoOrbit.h"
#include "content/ProceduralMeshes.h"
#include "frontend/dialogs/DeactiveMessageBox.h"
#include "frontend/dialogs/DialogsDump.h"
#include "frontend/dialogs/MessageBonusFirst.h"
#include "frontend/dialogs/MessageBuyKeys.h"
#include "platform/object/ComponentRegistry.h"
#include "runner/HeroCollisionsDump.h"
#include "runner/HeroController.h"
#include "runner/HeroScriptCommands.h"
#include "runner/HeroSpawner.h"
#include "runner/MessageSaveMe.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackAutoRun.h"
#include "track/TrackCommands.h"
#include "track/TrackDump.h"

namespace qv {
namespace {

constexpr std::string_view kOwner = "game";

void RegisterComponents() {
    ComponentRegistry::Add<HeroController>(kOwner);
    ComponentRegistry::Add<HeroSpawner>(kOwner);
    ComponentRegistry::Add<MessageSaveMe>(kOwner);
    ComponentRegistry::Add<BarrierController>(kOwner);
    ComponentRegistry::Add<BarrierInformation>(kOwner);
    ComponentRegistry::Add<BonusRoadDown>(kOwner);
    ComponentRegistry::Add<CreatePoolTerrains>(kOwner);
    ComponentRegistry::Add<TerrainController>(kOwner);
    ComponentRegistry::Add<TerrainInformation>(kOwner);
    ComponentRegistry::Add<TrackAutoRun>(kOwner);
    ComponentRegistry::Add<DeactiveMessageBox>(kOwner);
    ComponentRegistry::Add<MessageBonusFirst>(kOwner);
    ComponentRegistry::Add<MessageBuyKeys>(kOwner);
    ComponentRegistry::Add<DemoOrbit>(kOwner);
}

}  // namespace

void RegisterGameTypes() {
    RegisterComponents();
    HeroScriptCommands::Add(kOwner);
    HeroCollisionsDump::Add(kOwner);
    TrackCommands::Add(kOwner);
    TrackDump::Add(kOwner);
    DialogsDump::Add(kOwner);
    ProceduralMeshes::AddToLibrary(kOwner);
}

}  // namespace qv
