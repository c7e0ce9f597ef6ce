// The balloon ride: taking the balloon, the climb to balloon height, the flight over a new scene, the fall
// and the landing, after which the balloon is let go and drifts up into the sky.
#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Instantiate.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/HeroController.h"
#include "track/ChangeHeightFog.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"

namespace qv {

namespace {
constexpr float kClimbPitchPerSecond = 70.0f;
constexpr float kDestroyBalloonDelay = 3.0f;
constexpr float kReleasedRiseStart = 1.5f;   // units per second
constexpr float kReleasedRiseGrowth = 6.0f;  // units per second squared
const Vector3 kCameraRaise{0, 3, 0};         // the camera's view over the balloon

// The item bar fires only in play; over the balloon ride its buttons would cover the raised view's hero.
void ShowItemBar(bool shown) {
    if (GameObject* bar = Modules::containButtonBuy) bar->SetActive(shown);
}
}  // namespace

void HeroController::TakeBalloon(GameObject& object, ItemInformation& item) {
    PlaceAt(object.transform().position());
    DestroyBalloon();
    GameObject& carried = Instantiate(object, object.transform().position(), object.transform().rotation(), nullptr);
    carried.name = "HotAirBalloon";
    carried.transform().SetParent(&transform(), true);
    if (auto* collider = carried.GetComponent<Collider>()) collider->SetEnabled(false);
    // The copy is carried, not collected: it must not hide itself once the track has scrolled past.
    if (auto* copied = carried.GetComponent<ItemInformation>()) GameObject::Destroy(copied);
    myHotAirBalloon = &carried;
    item.ResetItem();
    object.SetActive(false);
    RunFunctionItem(TypeItems::balloon, object.transform().position().x, false);
}

void HeroController::StartBalloon(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    RemoveEffectItemFly();
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    Modules::distanceEnemy = 2;
    Modules::statusGame = StatusGame::flyScene;
    ClosePanels({TypeItems::jetpack, TypeItems::hoverbike});
    skisHide = Modules::HideModelUseItem(transform(), "Skis");
    if (Modules::useCable) RemoveModel("Cable");
    if (Modules::useRocket) RemoveModel("Rocket");
    Modules::useCable = Modules::useRocket = Modules::useJumper = false;
    SetAniAddBalloon();
    Services().followCamera->UpdateDeltaPoint(kCameraRaise);
    ShowItemBar(false);
    if (HighItemsController* pool = HighItemsController::OnPoolOthers()) pool->ResetAllItems();
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    Services().followCamera->ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (body_ != nullptr) {
        body_->SetKinematic(true);
        body_->SetUseGravity(false);
    }
    mesFlyBalloon = true;
    if (ChangeHeightFog* fog = ChangeHeightFog::OnMainCamera()) fog->SetEnabled(true);
    runTimeFlying = 0;
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon) return;
    const Vector3 here = transform().position();
    if (here.y < balloonHeight) {
        PlaceAt(Vector3::MoveTowards(here, {here.x, balloonHeight, 0}, speedFlying * Time::deltaTime));
        Services().followCamera->LowerCameraPitch(kClimbPitchPerSecond * Time::deltaTime);
        return;
    }
    if (!isFlying) {
        isFlying = true;
        if (TerrainController* track = TerrainController::OnMainCamera()) track->SetNewScene(-1);
    }
    runTimeFlying += Time::deltaTime;
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    checkFalling = true;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    Services().followCamera->ResetDeltaPoint();
    ShowItemBar(true);
}

void HeroController::LandBalloon() {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0, Modules::maxSpeedAni);
    if (ChangeHeightFog* fog = ChangeHeightFog::OnMainCamera()) fog->ResetAndDisable();
    if (myHotAirBalloon == nullptr) return;
    // Left on the ground it would scroll back through the camera; let go where the hero stands, it rises
    // out of view ahead of the camera instead.
    myHotAirBalloon->transform().SetParent(nullptr, true);
    releasedBalloonRise_ = kReleasedRiseStart;
    Invoke("DestroyBalloon", kDestroyBalloonDelay);
}

void HeroController::RiseReleasedBalloon() {
    if (releasedBalloonRise_ < 0 || myHotAirBalloon == nullptr) return;
    releasedBalloonRise_ += kReleasedRiseGrowth * Time::deltaTime;
    myHotAirBalloon->transform().Translate({0, releasedBalloonRise_ * Time::deltaTime, 0});
}

void HeroController::DestroyBalloon() {
    releasedBalloonRise_ = -1;
    if (myHotAirBalloon == nullptr) return;
    GameObject::Destroy(myHotAirBalloon);
    myHotAirBalloon = nullptr;
}

}  // namespace qv
