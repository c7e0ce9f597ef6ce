// The hero's pick-ups and power-ups: the trigger contact with a collectible, the dispatcher of every item
// kind, the hoverboard fired from the inventory, how the power-ups exclude each other and how each ends.
#include <algorithm>
#include <string>
#include <utility>

#include "core/Balances.h"
#include "core/GameServices.h"
#include "core/Modules.h"
#include "core/RunScore.h"
#include "core/SceneWidgets.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEmitter.h"
#include "runner/HeroController.h"
#include "runner/HeroPowerUps.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/MoveToMagnet.h"

namespace qv {

namespace {
// The kIcon values are positions in Modules::listIconItem and are read through IconOf, so
// reordering that list means changing these with it.
constexpr int kIconSkis = 0;
constexpr int kIconPower = 1;
constexpr int kIconMagnet = 2;
constexpr int kIconRocket = 3;
constexpr int kIconXPoint = 4;
constexpr int kIconCable = 5;
// These factors multiply Modules::speedAddUseRocket in CreateEffectItemFly. The cable flight uses
// kRocketSpeed as well, while the trampoline gets three quarters of that speed-up.
constexpr float kRocketSpeed = 1.0f;
constexpr float kJumperSpeed = 0.75f;
constexpr float kXPointShowDelay = 0.3f;
constexpr float kGateFollowSeconds = 2.0f;
constexpr float kRemoveGuideDelay = 1.0f;
// UseSkis moves the tutorial from the first of these steps to the second, and refuses the board at
// other steps while the tutorial runs.
constexpr int kGuideStepSkis = 4;
constexpr int kGuideStepAfterSkis = 5;
constexpr int kBonusDownByBox = 2;
// ResetItemUse strips exactly these names. A new model worn through AttachModel needs its name
// here too, or it stays on the hero after a reset.
constexpr std::string_view kWornModels[] = {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"};

// The bonus box pays one of four rewards: (kind, amount) for a draw of 1 to 4.
struct BoxReward {
    int kind;
    int amount;
};
constexpr BoxReward kBoxRewards[] = {{1, 15}, {2, 15}, {3, 10}, {4, 7}};

// A list shorter than expected gives an empty name instead of a read past its end. Only the upper
// end is checked, so the index must not be negative.
std::string IconOf(int index) {
    const auto& icons = Modules::listIconItem;
    return index < static_cast<int>(icons.size()) ? icons[index] : std::string();
}

void PlaySpeedParticles(bool play) {
    GameObject* particles = Modules::parSpeedFly;
    if (particles == nullptr) return;
    // The object is activated before its emitters are told to play. Stopping leaves it active and
    // only stops the emitters.
    if (play) particles->SetActive(true);
    static std::vector<ParticleEmitter*> emitters;  // kept for its capacity: a flight starts and ends in play
    // The vector is static, so it still holds the emitter pointers of the previous call until this
    // line drops them.
    emitters.clear();
    particles->GetComponentsInChildren(emitters, true);
    for (ParticleEmitter* emitter : emitters) {
        if (play) emitter->Play();
        else emitter->Stop();
    }
}

void Raise(int& total, int maximum) { total = Balances::Added(total, 1, maximum); }
}  // namespace

// ---- Pick-up contact ----

void HeroController::OnTriggerEnter(Collider& other) {
    // Contacts count only during play and only for a hero that is not set up for a menu.
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    GameObject& object = other.gameObject();
    auto* item = object.GetComponent<ItemInformation>();
    if (item == nullptr) return;
    switch (item->typeItem) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            // These two kinds first pull the hero to the item's own position. For the trampoline,
            // StartJumper then moves it on to the lane point.
            PlaceAt(object.transform().position());
            break;
        case TypeItems::balloon:
            TakeBalloon(object, *item);
            // Returning here keeps the balloon away from PickUp, which would reset and deactivate
            // it.
            return;
        case TypeItems::challenge:
            // RunFunctionItem receives just a kind and an x position, so the letter travels
            // through these two fields. They must be set before PickUp, because the challenge case
            // reads them.
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            break;
        case TypeItems::nextGate:
            FollowGate(object, *item);
            return;
        case TypeItems::startTunner:
            // The two tunnel markers switch the hoverbike permission off and on again. They are
            // not collected: returning skips the effect, the reset and the deactivation in PickUp.
            Modules::SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return;
        default:
            break;
    }
    PickUp(object, *item);
}

void HeroController::PickUp(GameObject& object, ItemInformation& item) {
    const bool coin = item.typeItem == TypeItems::coin;
    // A coin under a magnet's pull is counted by the magnet; one still hidden is not there yet.
    if (coin && (object.GetComponent<MoveToMagnet>() != nullptr || !item.VisibleShown())) return;
    // Read before the reset and the deactivation, because both the effect and the lane choice need
    // the place where the item was touched.
    const Vector3 point = object.transform().position();
    if (HighItemsController* pool = HighItemsController::OnPoolOthers()) {
        if (coin) pool->PlayEffectEatCoins(point);
        else pool->PlayEffectEatItems(point);
    }
    item.ResetItem();
    // The trampoline and the bonus road stay active after use; other kinds that reach this point
    // disappear.
    if (item.typeItem != TypeItems::trampoline && item.typeItem != TypeItems::roadBonus) object.SetActive(false);
    // The false for useBuy sends a collected score booster to the stock instead of applying it at
    // once.
    RunFunctionItem(item.typeItem, point.x, false);
}

void HeroController::FollowGate(GameObject& gate, const ItemInformation& item) {
    // A gate without a follow point changes nothing: it stays with its parent and the camera is
    // left alone.
    if (item.pointFllow == nullptr) return;
    itemCamera = &gate;
    // Detached with its world position kept, the gate no longer moves with its former parent while
    // itemCamera refers to it.
    gate.transform().SetParent(nullptr, true);
    Invoke("SetBackObjectFollow", kGateFollowSeconds);
}

// ---- Dispatcher ----

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    // pointXItems matters only to the kinds that take the hero off on a ride, which derive the
    // lane from it. The switch has no default, so a new item kind needs its own case here.
    switch (codeItem) {
        case TypeItems::coin:
            RunScore::CountCoin();
            break;
        case TypeItems::key:
            Balances::Add(Modules::totalKey, 1);
            break;
        case TypeItems::sneaker:
            StartSneakers();
            break;
        case TypeItems::magnet:
            StartMagnet();
            break;
        case TypeItems::jetpack:
            StartRocket(pointXItems);
            break;
        case TypeItems::trampoline:
            StartJumper(pointXItems);
            break;
        case TypeItems::xpoint:
            StartXPoint();
            break;
        case TypeItems::hoverboard:
            // Picking up a board only adds to the stock; riding starts in UseSkis.
            Raise(Modules::totalSkis, Modules::maxHoverboard);
            break;
        case TypeItems::scoreBooster:
            // A collected booster is stored up to its maximum. One fired with useBuy set takes
            // effect immediately, and the displayed multiplier follows after a short delay.
            if (!useBuy) {
                Raise(Modules::totalScoreBooster, Modules::maxScorebooster);
                break;
            }
            RunScore::AddScoreBooster();
            Invoke("UpdateXPoint", kXPointShowDelay);
            break;
        case TypeItems::headStart:
            Raise(Modules::totalHeadStart, Modules::maxHeadstart);
            break;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            break;
        case TypeItems::hoverbike:
            StartCable(pointXItems);
            break;
        case TypeItems::balloon:
            StartBalloon(pointXItems);
            break;
        case TypeItems::roadBonus:
            StartBonusRoad(pointXItems);
            break;
        case TypeItems::boxBonus:
            TakeBoxBonus();
            break;
        case TypeItems::missions:
            Services().runGoals->CountMissionItem();
            break;
        case TypeItems::challenge:
            Services().runGoals->CountChallengeLetter(valueChallenge, indexChallenge);
            break;
        // OnTriggerEnter deals with these kinds and returns before PickUp, so there is nothing
        // left to do for them here.
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            break;
    }
}

// ---- Timed power-ups ----

void HeroController::StartSneakers() {
    // The flag is tested before it is set: a second pair picked up while the first is active shows
    // the panel again but does not attach the shoes twice.
    if (!Modules::usePower) {
        AttachModel(Modules::itemShoeLeft, "ShoeLeft");
        AttachModel(Modules::itemShoeRight, "ShoeRight");
    }
    Modules::usePower = true;
    Modules::SetPanelShowItem(TypeItems::sneaker, IconOf(kIconPower));
}

void HeroController::StartMagnet() {
    if (!Modules::useMagnet) AttachModel(Modules::itemMagnet, "Magnet");
    Modules::useMagnet = true;
    Modules::SetPanelShowItem(TypeItems::magnet, IconOf(kIconMagnet));
    SetAniAddMagnet();
}

void HeroController::StartXPoint() {
    if (RunScore::StartXPointItem()) Invoke("UpdateXPoint", kXPointShowDelay);
    Modules::SetPanelShowItem(TypeItems::xpoint, IconOf(kIconXPoint));
}

void HeroController::UseSkis() {
    // A board cannot be started on the bonus road, during a flying item or on top of another
    // board. Refusals up to this point cost nothing.
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || Modules::useSkis || FlyingItemActive()) return;
    if (Modules::totalSkis < 1) return;
    if (Modules::gameGuide == "YES") {
        // At step 4 the tutorial advances to 5. With a head start in stock it stays on and prompts
        // for the hoverbike; without one it is switched off and saved, and the guide is removed a
        // second later. The board itself starts in both cases.
        if (Modules::stepGuide == kGuideStepSkis) {
            Modules::stepGuide = kGuideStepAfterSkis;
            const bool ownsHeadStart = Modules::totalHeadStart >= 1;
            if (ownsHeadStart) Modules::SetAllowHoverbike(true);
            if (GameObject* panel = Modules::panelGameGuide) {
                SceneWidgets::SetChildText(
                    *panel, "TextGuide", Services().texts->Text(ownsHeadStart ? "playUseHoverbike" : "playBeginMove"));
                if (ownsHeadStart) SceneWidgets::SetChildImageEnabled(*panel, "IconItemBuy", true);
            }
            if (!ownsHeadStart) {
                Modules::gameGuide = "NO";
                Services().savedValues->Save(SavedValue::gameGuide);
                Invoke("RemoveGuide", kRemoveGuideDelay);
            }
        }
        // gameGuide is read again because the block above may have ended the tutorial. If it still
        // runs, only step 5 passes; at step 3, for example, the method leaves before a board is
        // spent.
        if (Modules::gameGuide == "YES" && Modules::stepGuide != kGuideStepAfterSkis) return;
    }
    Services().sound->PlaySound("audioUpSkis");
    Modules::SetPanelShowItem(TypeItems::hoverboard, IconOf(kIconSkis));
    Modules::useSkis = true;
    // The stock was checked to be at least 1 above, so this cannot go below zero. The new count is
    // saved at once.
    Modules::totalSkis -= 1;
    Services().savedValues->Save(SavedValue::skis);
    AttachModel(mySkis, "Skis");
    RemoveSpeedSlow();
    SetAniAddSkis();
    ResetDown(false, false);
}

// ---- Flights ----

void HeroController::StartFlight(float pointXItems, float speedMore) {
    // Common opening of the flights. The rocket, cable and trampoline starters set their use flag
    // before calling it, and choose the clip and call JumpHero afterwards.
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    CreateEffectItemFly(speedMore);
}

void HeroController::StartRocket(float pointXItems) {
    if (!Modules::useRocket) AttachModel(Modules::itemRocket, "Rocket");
    Modules::useRocket = true;
    Modules::SetPanelShowItem(TypeItems::jetpack, IconOf(kIconRocket));
    // Rocket and cable exclude each other: the other's countdown panel goes here, its flag and
    // model below.
    RemoveProgress(TypeItems::hoverbike);
    // The board is hidden rather than ended: useSkis stays as it was.
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    if (Modules::useCable) {
        // RemoveCableItem is not used here because it would also end the speed-up and the wide
        // collider, which this flight needs and StartFlight sets again.
        Modules::useCable = false;
        RemoveModel("Cable");
    }
    // The trampoline attaches no model, so clearing its flag is enough.
    Modules::useJumper = false;
    StartFlight(pointXItems, kRocketSpeed);
    SetAniAddRocket();
    JumpHero();
}

void HeroController::StartCable(float pointXItems) {
    // Mirrors StartRocket with the roles of rocket and cable swapped; a change to the order or the
    // exclusions in one usually belongs in the other.
    if (!Modules::useCable) AttachModel(Modules::itemCable, "Cable");
    Modules::useCable = true;
    Modules::SetPanelShowItem(TypeItems::hoverbike, IconOf(kIconCable));
    RemoveProgress(TypeItems::jetpack);
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    if (Modules::useRocket) {
        Modules::useRocket = false;
        RemoveModel("Rocket");
    }
    Modules::useJumper = false;
    StartFlight(pointXItems, kRocketSpeed);
    SetAniAddCable();
    JumpHero();
}

void HeroController::StartJumper(float pointXItems) {
    RemoveProgress(TypeItems::jetpack);
    RemoveProgress(TypeItems::hoverbike);
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    // The ended flight drops its speed-up, so the trampoline's own is set after.
    if (Modules::useCable) RemoveCableItem(false);
    // Passing false leaves the clip alone, since SetAniAddJumper picks the next one below.
    if (Modules::useRocket) RemoveRocketItem(false);
    Modules::useJumper = true;
    StartFlight(pointXItems, kJumperSpeed);
    SetAniAddJumper();
    ResetDown(false, false);
    JumpHero();
}

void HeroController::SetLaneFollowItem(float pointItems) {
    // The rounded x is squeezed into lanes -1, 0 and 1. An item at x = 5 gives lane 1, one at 1.4
    // rounds to 1 and stays in lane 0, and one at -5 gives lane -1.
    const int rounded = Mathf::RoundToInt(pointItems);
    const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
    // Old and new lane are made equal so that no lane change remains between them. This must
    // precede LanePoint, which computes x from numberLaneOld: lane -1 with a moveLeftRight of 5
    // gives x = -5.
    numberLaneOld = numberLaneNew = lane;
    PlaceAt(LanePoint());
    oldPointBefore = LanePoint();
}

void HeroController::CreateEffectItemFly(float speedMore) {
    // The value is assigned, not accumulated, so one flight following another does not stack their
    // speeds.
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
    PlaySpeedParticles(true);
    if (myCollider == nullptr) return;
    const Vector3 scale = myCollider->transform().localScale();
    // Width is computed from originScaleX, not from the current scale, so starting a flight during
    // another still gives double width, not four times. Height and depth keep their current
    // values.
    myCollider->transform().SetLocalScale({2 * originScaleX, scale.y, scale.z});
}

void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    PlaySpeedParticles(false);
    if (myCollider == nullptr) return;
    const Vector3 scale = myCollider->transform().localScale();
    // Only the width is restored; a height changed in the meantime is left as it is.
    myCollider->transform().SetLocalScale({originScaleX, scale.y, scale.z});
}

// ---- Bonus box ----

void HeroController::TakeBoxBonus() {
    // The box pays only on the bonus road, and taking it also brings the hero down from there.
    if (!Modules::useBonus) return;
    Services().sound->PlaySound("audioEatBonusBox");
    // The 4 matches the number of rows in kBoxRewards and has to change with it. Index 2, for
    // instance, pays kind 3 with amount 10.
    const BoxReward reward = kBoxRewards[Random::Range(0, 4)];
    Modules::BonusMissionsChallenge(reward.kind, "", reward.amount);
    SetDownBonusRoad(kBonusDownByBox);
}

// ---- Enders ----

void HeroController::ClosePanels(std::initializer_list<TypeItems> items) {
    for (TypeItems item : items) RemoveProgress(item);
}

// Removes the countdown panel only. The use flag and the worn model are untouched, so callers
// clear those themselves.
void HeroController::RemoveProgress(TypeItems codeItem) { Services().countdownPanels->RemovePanels(codeItem); }

void HeroController::RemoveSkisItem(bool setAni) {
    // In the enders that take setAni, false leaves the current clip running, for a caller that
    // chooses the next one itself.
    Modules::useSkis = false;
    RemoveModel("Skis");
    if (setAni) SetAniRemoveSkis();
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveModel("ShoeLeft");
    RemoveModel("ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveModel("Magnet");
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveRocketItem(bool setAni) {
    Modules::useRocket = false;
    RemoveModel("Rocket");
    if (setAni) SetAniRemoveJumperRocketCable();
    // Restores normal speed, particles and collider width whichever way setAni is given, so a
    // caller starting another flight must do so afterwards.
    RemoveEffectItemFly();
}

void HeroController::RemoveJumperItem(bool setAni) {
    Modules::useJumper = false;
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    Modules::useCable = false;
    RemoveModel("Cable");
    if (setAni) SetAniRemoveJumperRocketCable();
    RemoveEffectItemFly();
}

void HeroController::RemoveXPointItem() { RunScore::EndXPointItem(); }

void HeroController::UpdateXPoint() { RunScore::UpdateXPoint(); }

void HeroController::ResetItemUse() {
    // Every name is taken off whether or not it is worn. The use flags are not changed here.
    for (std::string_view model : kWornModels) RemoveModel(model);
    // The bonus is subtracted only while the item is active, otherwise the multiplier would lose
    // points it never gained. With numberXpoint at 2, a multiplier of 12 returns to 10.
    if (!Modules::useXPoint) return;
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
}

// ---- Worn models ----

void HeroController::PrepareWornModels() {
    // The names must equal those given to AttachModel for the same templates, so that the model
    // prepared is the one worn later.
    const std::pair<const GameObject*, std::string_view> models[] = {
        {mySkis, "Skis"},
        {Modules::itemShoeLeft, "ShoeLeft"},
        {Modules::itemShoeRight, "ShoeRight"},
        {Modules::itemMagnet, "Magnet"},
        {Modules::itemRocket, "Rocket"},
        {Modules::itemCable, "Cable"},
    };
    for (const auto& [itemAdd, nameItem] : models) {
        if (itemAdd != nullptr) wornModels_.Prepare(transform(), codeBody, *itemAdd, nameItem);
    }
}

void HeroController::AttachModel(GameObject* itemAdd, std::string_view nameItem) {
    // Without a template nothing is worn, yet the power-up still runs, because the starters set
    // their flags independently of this call.
    if (itemAdd == nullptr) return;
    GameObject* attached = wornModels_.Wear(transform(), codeBody, *itemAdd, nameItem);
    if (nameItem == "Skis") skisNow = attached;
}

void HeroController::RemoveModel(std::string_view nameItem) {
    wornModels_.TakeOff(transform(), nameItem);
    // Cleared together with the model so that skisNow does not keep pointing to a board the hero
    // no longer rides.
    if (nameItem == "Skis") skisNow = nullptr;
}

}  // namespace qv
