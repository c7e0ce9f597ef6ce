/*
 * Registers the game's component types, script commands, dumps and procedural meshes with the
 * platform, all under one owner name. RegisterGameTypes is the single entry point: it adds the
 * components first, then lets each command and dump class add itself, and last puts the meshes in
 * the library. The list is written out by hand, so a new component needs both its include and its
 * own line here. No state is kept between calls, so a second call would repeat each registration.
 */
#include "app/GameTypes.h"

#include <string_view>

#include "app/DemoOrbit.h"
#include "content/ProceduralMeshes.h"
#include "core/EffectUpScore.h"
#include "core/ItemAddHero.h"
#include "core/PlayAudioOnEnable.h"
#include "core/PopUpCopy.h"
#include "core/SceneMusic.h"
#include "core/SoundPool.h"
#include "core/SoundScriptCommands.h"
#include "frontend/dialogs/ButtonStatus.h"
#include "frontend/dialogs/ChallengeController.h"
#include "frontend/dialogs/CooldownKey.h"
#include "frontend/dialogs/CooldownSkis.h"
#include "frontend/dialogs/DeactiveMessageBox.h"
#include "frontend/dialogs/DialogsDump.h"
#include "frontend/dialogs/MessageBonusFirst.h"
#include "frontend/dialogs/MessageBuyKeys.h"
#include "frontend/dialogs/MessageInviteFB.h"
#include "frontend/dialogs/MessagePauseGame.h"
#include "frontend/dialogs/MessageQuitGame.h"
#include "frontend/dialogs/MessageRate.h"
#include "frontend/dialogs/MessageSaveMe.h"
#include "frontend/dialogs/MessageSetting.h"
#include "frontend/dialogs/MessageShareFB.h"
#include "frontend/dialogs/MessageShareVideo.h"
#include "frontend/dialogs/MessageTimeCount.h"
#include "frontend/dialogs/MissionsController.h"
#include "frontend/dialogs/RewardedVideoCall.h"
#include "frontend/dialogs/adsint.h"
#include "frontend/hud/AutoDisableMe.h"
#include "frontend/hud/AutoScaleUILabel.h"
#include "frontend/hud/DisableMe.h"
#include "frontend/pages/ButtonBuyItem.h"
#include "frontend/pages/ButtonItemBuy.h"
#include "frontend/pages/ButtonUpgradesItem.h"
#include "frontend/pages/BuyItemController.h"
#include "frontend/pages/ChangeImageClick.h"
#include "frontend/pages/CheckActiveMain.h"
#include "frontend/pages/ItemBar.h"
#include "frontend/pages/ItemBonusInformation.h"
#include "frontend/pages/ListCharacterUse.h"
#include "frontend/pages/PageAchievement.h"
#include "frontend/pages/PageConstructHero.h"
#include "frontend/pages/PageHeroPreview.h"
#include "frontend/pages/PageHighScore.h"
#include "frontend/pages/PageMainGame.h"
#include "frontend/pages/PageOpenMysteryBox.h"
#include "frontend/pages/PagePreview.h"
#include "frontend/pages/PageShopItems.h"
#include "frontend/pages/PanelShowUseItem.h"
#include "frontend/pages/ResultsDump.h"
#include "frontend/pages/ShopPreview.h"
#include "frontend/pages/SkisController.h"
#include "frontend/pages/TextLoading.h"
#include "frontend/pages/UpdateCountTime.h"
#include "frontend/pages/UpgradesController.h"
#include "frontend/reminders/CallNotifications.h"
#include "frontend/startup/DebugController.h"
#include "frontend/startup/ListResourcesGame.h"
#include "frontend/startup/LoadController.h"
#include "frontend/startup/LoadDataGame.h"
#include "frontend/startup/LoadingStandIn.h"
#include "frontend/startup/RunEffectPanel.h"
#include "frontend/texts/ButtonLanguage.h"
#include "frontend/texts/LabelText.h"
#include "frontend/texts/MessageListLanguage.h"
#include "multiplayer/ButtonRoom.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/MessageResultOnline.h"
#include "multiplayer/MessageRoom.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceDump.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "online/FacebookController.h"
#include "online/GetCountryPlayer.h"
#include "online/LoadListEnemy.h"
#include "online/Recorder.h"
#include "online/TimedPanel.h"
#include "platform/object/ComponentRegistry.h"
#include "runner/CameraController.h"
#include "runner/ChaseScriptCommands.h"
#include "runner/EnemyController.h"
#include "runner/HeroCollisionsDump.h"
#include "runner/HeroController.h"
#include "runner/HeroScriptCommands.h"
#include "runner/HeroSpawner.h"
#include "runner/PowerUpReferences.h"
#include "runner/PowerUpScriptCommands.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/BonusRoadDown.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CheckUseSkis.h"
#include "track/CreatePoolTerrains.h"
#include "track/DestroyParticle.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/MagnetController.h"
#include "track/MoveToMagnet.h"
#include "track/PlayParticle.h"
#include "track/PlaySparksSkis.h"
#include "track/RotateParticleSpeed.h"
#include "track/RotateQuads.h"
#include "track/RotateSkyBox.h"
#include "track/RotateZModels.h"
#include "track/ShadowFixed.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TrackAutoRun.h"
#include "track/TrackCommands.h"
#include "track/TrackDump.h"

namespace qv {
namespace {

// A view of a string literal, which lives as long as the program, so a registry may hold on to it
// without copying. Each registration in this file passes this same name; one made with another
// name would not count as the game's.
constexpr std::string_view kOwner = "game";

// Each type is named once, as a template argument, so a misspelt or removed class stops the build
// here instead of showing up in a run.
void RegisterComponents() {
    // This is the component, not the service of a similar name: HeroControllerService is a member
    // of CompositionRoot and reaches the game through Services(). The same split holds for
    // EnemyController, CameraController and PageMainGame, whose services are wired there and do
    // not belong in this list.
    ComponentRegistry::Add<HeroController>(kOwner);
    ComponentRegistry::Add<HeroSpawner>(kOwner);
    ComponentRegistry::Add<MessageSaveMe>(kOwner);
    ComponentRegistry::Add<BarrierController>(kOwner);
    ComponentRegistry::Add<BarrierInformation>(kOwner);
    ComponentRegistry::Add<BonusRoadDown>(kOwner);
    ComponentRegistry::Add<CreatePoolTerrains>(kOwner);
    ComponentRegistry::Add<TerrainController>(kOwner);
    // DistanceMeter follows the farthest shown chunk of this type from frame to frame to add up
    // how far the hero has run.
    ComponentRegistry::Add<TerrainInformation>(kOwner);
    ComponentRegistry::Add<TrackAutoRun>(kOwner);
    ComponentRegistry::Add<DeactiveMessageBox>(kOwner);
    ComponentRegistry::Add<MessageBonusFirst>(kOwner);
    ComponentRegistry::Add<MessageBuyKeys>(kOwner);
    ComponentRegistry::Add<MessageSetting>(kOwner);
    ComponentRegistry::Add<MessageQuitGame>(kOwner);
    ComponentRegistry::Add<MessagePauseGame>(kOwner);
    ComponentRegistry::Add<MessageTimeCount>(kOwner);
    ComponentRegistry::Add<MessageRate>(kOwner);
    ComponentRegistry::Add<MessageShareFB>(kOwner);
    ComponentRegistry::Add<MessageInviteFB>(kOwner);
    ComponentRegistry::Add<MessageShareVideo>(kOwner);
    ComponentRegistry::Add<ButtonStatus>(kOwner);
    ComponentRegistry::Add<CooldownKey>(kOwner);
    ComponentRegistry::Add<CooldownSkis>(kOwner);
    ComponentRegistry::Add<RewardedVideoCall>(kOwner);
    // The class name really is in lower case, and has to be spelt here just as its header declares
    // it.
    ComponentRegistry::Add<adsint>(kOwner);
    ComponentRegistry::Add<ItemBonusInformation>(kOwner);
    ComponentRegistry::Add<PageOpenMysteryBox>(kOwner);
    ComponentRegistry::Add<MessageListLanguage>(kOwner);
    ComponentRegistry::Add<ButtonLanguage>(kOwner);
    ComponentRegistry::Add<EnemyController>(kOwner);
    ComponentRegistry::Add<CameraController>(kOwner);
    ComponentRegistry::Add<PageAchievement>(kOwner);
    ComponentRegistry::Add<PageHighScore>(kOwner);
    ComponentRegistry::Add<PageConstructHero>(kOwner);
    ComponentRegistry::Add<PageHeroPreview>(kOwner);
    ComponentRegistry::Add<ChangeImageClick>(kOwner);
    ComponentRegistry::Add<ListCharacterUse>(kOwner);
    ComponentRegistry::Add<SkisController>(kOwner);
    ComponentRegistry::Add<TextLoading>(kOwner);
    ComponentRegistry::Add<EffectUpScore>(kOwner);
    ComponentRegistry::Add<PagePreview>(kOwner);
    ComponentRegistry::Add<PageShopItems>(kOwner);
    ComponentRegistry::Add<BuyItemController>(kOwner);
    ComponentRegistry::Add<ButtonBuyItem>(kOwner);
    ComponentRegistry::Add<UpgradesController>(kOwner);
    ComponentRegistry::Add<ButtonUpgradesItem>(kOwner);
    ComponentRegistry::Add<ShopPreview>(kOwner);
    ComponentRegistry::Add<LoadListEnemy>(kOwner);
    ComponentRegistry::Add<FacebookController>(kOwner);
    ComponentRegistry::Add<Recorder>(kOwner);
    ComponentRegistry::Add<TimedPanel>(kOwner);
    ComponentRegistry::Add<MissionsController>(kOwner);
    ComponentRegistry::Add<ChallengeController>(kOwner);
    ComponentRegistry::Add<GetCountryPlayer>(kOwner);
    ComponentRegistry::Add<ListResourcesGame>(kOwner);
    ComponentRegistry::Add<LoadController>(kOwner);
    ComponentRegistry::Add<LoadDataGame>(kOwner);
    ComponentRegistry::Add<DebugController>(kOwner);
    ComponentRegistry::Add<RunEffectPanel>(kOwner);
    ComponentRegistry::Add<LoadingStandIn>(kOwner);
    ComponentRegistry::Add<UpdateCountTime>(kOwner);
    ComponentRegistry::Add<PageMainGame>(kOwner);
    ComponentRegistry::Add<CheckActiveMain>(kOwner);
    ComponentRegistry::Add<ItemBar>(kOwner);
    ComponentRegistry::Add<PanelShowUseItem>(kOwner);
    // AutoPlayer keeps a list of pointers to these buttons, so the bot depends on this type as
    // well as the pages.
    ComponentRegistry::Add<ButtonItemBuy>(kOwner);
    ComponentRegistry::Add<SoundPool>(kOwner);
    ComponentRegistry::Add<PopUpCopy>(kOwner);
    ComponentRegistry::Add<SceneMusic>(kOwner);
    ComponentRegistry::Add<PlayAudioOnEnable>(kOwner);
    ComponentRegistry::Add<ItemAddHero>(kOwner);
    ComponentRegistry::Add<PowerUpReferences>(kOwner);
    ComponentRegistry::Add<MoveToMagnet>(kOwner);
    ComponentRegistry::Add<ItemInformation>(kOwner);
    ComponentRegistry::Add<HighItemsController>(kOwner);
    ComponentRegistry::Add<MagnetController>(kOwner);
    ComponentRegistry::Add<PlayParticle>(kOwner);
    ComponentRegistry::Add<ChangeHeightFog>(kOwner);
    ComponentRegistry::Add<ChangeLightFence>(kOwner);
    ComponentRegistry::Add<CheckUseSkis>(kOwner);
    ComponentRegistry::Add<PlaySparksSkis>(kOwner);
    ComponentRegistry::Add<RotateParticleSpeed>(kOwner);
    ComponentRegistry::Add<RotateQuads>(kOwner);
    ComponentRegistry::Add<RotateSkyBox>(kOwner);
    ComponentRegistry::Add<RotateZModels>(kOwner);
    ComponentRegistry::Add<ShadowFixed>(kOwner);
    ComponentRegistry::Add<DestroyParticle>(kOwner);
    ComponentRegistry::Add<AutoDisableMe>(kOwner);
    ComponentRegistry::Add<AutoScaleUILabel>(kOwner);
    ComponentRegistry::Add<DisableMe>(kOwner);
    ComponentRegistry::Add<CallNotifications>(kOwner);
    // The headless demo's mover is registered along with the game's own components, with no
    // condition on the kind of run. It is the one component here that comes from the app folder.
    ComponentRegistry::Add<DemoOrbit>(kOwner);
    ComponentRegistry::Add<LabelText>(kOwner);
    // The spelling is that of the class and its header, so correcting it here alone would break
    // the build.
    ComponentRegistry::Add<NetworkMagnager>(kOwner);
    ComponentRegistry::Add<MessageFindOpponent>(kOwner);
    ComponentRegistry::Add<MessageNetwork>(kOwner);
    ComponentRegistry::Add<MessageRoom>(kOwner);
    ComponentRegistry::Add<ButtonRoom>(kOwner);
    ComponentRegistry::Add<SendViewEnemyNew>(kOwner);
    ComponentRegistry::Add<RunEffectViewEnemy>(kOwner);
    // The multiplayer components are registered for solo runs too, since nothing here looks at the
    // command line.
    ComponentRegistry::Add<MessageResultOnline>(kOwner);
}

}  // namespace

// Takes no options and reports no result, so a windowed run and a headless one get the same set of
// types, commands and dumps.
void RegisterGameTypes() {
    RegisterComponents();
    // From here on the classes are not components: each has its own static Add and is handed only
    // the owner name, so what it registers is decided in that class and not here. A new command
    // for one of these groups therefore needs no change in this function, while a new group needs
    // an include and a call.
    HeroScriptCommands::Add(kOwner);
    ChaseScriptCommands::Add(kOwner);
    PowerUpScriptCommands::Add(kOwner);
    HeroCollisionsDump::Add(kOwner);
    TrackCommands::Add(kOwner);
    TrackDump::Add(kOwner);
    DialogsDump::Add(kOwner);
    ResultsDump::Add(kOwner);
    RaceDump::Add(kOwner);
    SoundScriptCommands::Add(kOwner);
    // The meshes go to a library and not to the component registry, but under the same owner name.
    ProceduralMeshes::AddToLibrary(kOwner);
}

}  // namespace qv
