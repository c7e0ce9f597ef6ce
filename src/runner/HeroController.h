#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/StatusHero.h"
#include "core/TypeAniRun.h"
#include "core/TypeCollider.h"
#include "core/TypeFalling.h"
#include "core/TypeItems.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"
#include "runner/WornModels.h"

namespace qv {

class BarrierInformation;
class ItemInformation;
class ClipPlayer;
class Collider;
class Rigidbody;
struct RaycastHit;

// The hero: stays at z = 0 while the track scrolls towards it, changes between three lanes, jumps, rolls,
// falls and lands on the moving chunks, bounces back after a side hit, buffers swipes that arrive while
// an action runs, advances the first-run tutorial, and chooses the clip that shows what it does.
// Movement lives in HeroMovement.cpp, clip choice in HeroAnimation.cpp, contacts in HeroContacts.cpp.
class HeroController final : public Behaviour {
    QV_COMPONENT(HeroController)

public:
    // Configuration (a character template may set its own values).
    float moveLeftRight = 5.0f;
    float speedMoveLeftRight = 1.0f;
    float speedMoveBack = 1.0f;
    float numSpeedAct = 2.0f;
    float jumpNormalHeight = 5.0f;
    float speedJumpNormal = 1.0f;
    float jumpPowerHeight = 7.0f;
    float speedJumpPower = 1.0f;
    float jumpRocketHeight = 20.0f;
    float speedJumpRocket = 1.0f;
    float jumpJumperHeight = 20.0f;
    float speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f;
    float speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f;
    float speedJumpBonus = 1.0f;
    float timeFallNormal = 0.2f;
    float timeFallPower = 0.3f;
    float timeFallJumper = 2.0f;
    GameObject* pointCheckRay = nullptr;
    GameObject* myCollider = nullptr;

    // Catalog entry (the hero page): code, body type for worn-item records, price, profile, badge sprite.
    std::string idHero = "001";
    std::string codeBody = "N01";
    float costHero = 10000;
    int noteHero = 0;
    std::string iconSale;
    // The board template this hero rides, and the parts hidden while it is shown riding on a page.
    GameObject* mySkis = nullptr;
    std::vector<GameObject*> listObjectHide;

    // Captured from myCollider when the hero is created.
    float originScaleY = 1.0f;
    float originScaleX = 1.0f;
    float originPointY = 0.5f;

    // Movement state.
    int numberLaneOld = 0;
    int numberLaneNew = 0;
    StatusHero statusHero = StatusHero::run;
    int addMoreMove = 0;
    bool isDown = false;
    bool mesStartMove = false;
    bool doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    float speedMove = 1.0f;
    int sightCheckMove = 1;
    bool mesStartJump = false;
    bool doneJumpHero = true;
    bool checkFalling = false;
    float speedJump = 1.0f;
    float maxHeightJump = 100.0f;
    float timeLerpJump = 100.0f;
    float timeBeginJump = 1.0f;
    float countTimeFallNormal = 0;
    float countTimeFallPower = 0;
    float countTimeFallJumper = 0;
    bool mesStartBack = false;
    bool doneBackHero = true;
    float speedBack = 1.0f;
    int sightCheckBack = 1;
    Vector3 oldPointBefore;
    int handleJumpSkisWall = 0;
    int checkEnterExitCol = 0;
    std::vector<Collider*> listCollCheck;
    int onlyShowMenu = 0;
    TypeCollider typeCollider = TypeCollider::front;
    bool overBonusRoad = false;

    // Animation.
    ClipPlayer* aniHero = nullptr;
    float numSpeedAni = 3.0f;
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    GameObject* skisHide = nullptr;

    // Power-ups: the board ridden now, the balloon ride, the bonus road and the challenge letter last touched.
    GameObject* skisNow = nullptr;
    GameObject* myHotAirBalloon = nullptr;
    float balloonHeight = 14.0f;
    float speedBalloonFly = 3.0f;
    float speedFlying = 1.0f;
    float timeFlying = 6.0f;
    float runTimeFlying = 0;
    bool isFlying = false;
    bool mesFlyBalloon = false;
    bool hideMeshBonus = false;
    GameObject* itemCamera = nullptr;
    std::string valueChallenge;
    int indexChallenge = -1;

    // Clips by name: a single clip ("" when missing) or a list drawn from at random.
    std::string aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
        aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
    std::vector<std::string> aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis,
        aniJumpSkisPower, aniJumpSkisMagnet, aniJumpSkisMagnetPower;
    std::vector<std::string> aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    std::string aniLeftNormal, aniLeftMagnet, aniLeftSkis, aniLeftSkisMagnet, aniLeftRocket, aniLeftRocketMagnet,
        aniRightNormal, aniRightMagnet, aniRightSkis, aniRightSkisMagnet, aniRightRocket, aniRightRocketMagnet;
    std::vector<std::string> aniLeftCable, aniLeftCableMagnet, aniRightCable, aniRightCableMagnet;
    std::string aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    std::string aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
        aniFallCable;
    std::string aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    std::string aniMoveUp, aniMoveDown, aniDriver;
    std::string aniIdleMenu, aniActionMenu, aniOhNoMenu;
    std::string aniSideLeft, aniSideRight;
    std::string aniCallSkis;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    // The hero of the run (the hub's mainCharacter), or nullptr.
    static HeroController* Main();

    void Awake() override;
    // The hero of a run has every model it can wear made ready, so no pick-up creates one.
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // A balloon let go belongs to no chunk and would outlive the hero.
    void OnDestroy() override { DestroyBalloon(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    // Run lifecycle hooks.
    void ReStart();
    void UpdateFarEnemy();
    void CheckCeintBlock();
    void SetStopGame();

    // Swipes (checkMoreMove lets a refused swipe wait in addMoreMove).
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);

    // Movement.
    void MoveHero(bool moveLeft);
    void JumpHero();
    void BackHero(float timeMore);
    void HandleBackHero(float timeMore);
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    bool CheckNearGround(float heightCheck);
    float GetGroundNear();
    void HandleOnTerrain();
    void AutoControlLast();
    void GetCollWhenBack();
    void RemoveGuide();
    void RunMoveHero();
    void RunJumpHero();
    void RunBackHero();
    void SetDoneMoveLeftRight();
    void SetFallJumpHero();
    void SetDoneBackHero();

    // Contacts; the classes other than landing are handled by the crash rules.
    void HandleContactBottom();
    void HandleContactSide(const Collision& collision);
    void HandleContactFront(const Collision& collision);
    void ColliderObjectSlowSpeed();
    void RemoveSpeedSlow();
    void CheckCollBack();
    void ShowPanelCrack();
    // The crash rules: a fatal crash of the given kind, the board absorbing one, the save-me offer that
    // follows a crash, and the camera following the hero again.
    void ColliderWithBarrier(TypeFalling typeDie);
    void RebornSkis();
    void ShowBoxSaveMe();
    void SetBackObjectFollow();

    // Items and power-ups (HeroItems.cpp): the dispatcher of every pick-up and fired item, the hoverboard
    // fired from the inventory, and the enders of each power-up.
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    void UseSkis();
    void SetLaneFollowItem(float pointItems);
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    void RemoveSkisItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemoveXPointItem();
    void RemoveProgress(TypeItems codeItem);
    void ResetItemUse();
    void UpdateXPoint();

    // The bonus road (HeroBonusRoad.cpp).
    void RunBonusRoadTop();
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();

    // The balloon ride (HeroBalloon.cpp).
    void FlyBalloon();
    void RunFlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();
    void LandBalloon();

    // Animation selection.
    void CallAniNew(const std::string& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);
    float CallAniMenu(const std::string& aniClip, float speedAni, bool loopAni);
    void SetupShowMenu(int indexValue);
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void SetAniRemoveSkis();
    void SetAniAddSkis();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJumper();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void SetAniRemoveJumperRocketCable();
    void SetAniAfterFall();
    void SetAniFalling();
    void SetAniRun();
    void SetAniMoveLeftRight(bool moveLeft);
    void SetAniJump();
    void SetAniDown();
    void SetAniSeeSide();
    void SetAniWallSkis(bool wallLeft);
    void SetAniDie(TypeAniRun dieKind);
    void SetAniIdle();

    // The body and the clip now playing, for tests and dumps.
    Rigidbody* body() const { return body_; }
    std::string currentClip() const;

private:
    // Turns the run kind along the first matching change (power-up gained or lost), then ends any roll.
    void ChangeRunKind(std::initializer_list<std::pair<TypeAniRun, TypeAniRun>> changes);
    // How a jump rises: its speed factor, target height, camera follow time and body mode.
    struct JumpKind {
        float speedFactor;
        float maxHeight;
        float timeLerp;
        bool kinematic;
        bool flyingClimb;  // trampoline, jetpack or cable: the camera follows by height
    };

    JumpKind ChooseJump(float height);
    float Height() const;
    float LaneX() const { return static_cast<float>(numberLaneOld) * moveLeftRight; }
    Vector3 LanePoint() const { return {LaneX(), Height(), 0}; }
    void PlaceAt(Vector3 point);
    // Keeps a falling body from ending a physics step below the surface it is about to land on.
    void StopAtSurfaceBelow();
    bool FlyingItemActive() const;
    bool NoActionRunning() const { return doneMoveLeftRight && doneJumpHero && doneBackHero; }
    void SetColliderHalved(bool halved);
    bool RayFromProbe(Vector3 direction, RaycastHit& hit) const;
    bool RayFrom(Vector3 origin, Vector3 direction, RaycastHit& hit) const;
    void AdvanceGuide(int fromStep, std::string_view textKey, float arrowDegrees, bool hideArrow);
    void CheckWorldBounds();
    // The balloon let go at the landing drifts up into the sky until it is removed.
    void RiseReleasedBalloon();
    float releasedBalloonRise_ = -1;  // its climbing speed; negative while no balloon is let go
    void ClearMovementState();
    TypeCollider ClassifyContact(const Collision& collision) const;
    TypeCollider ClassifyByGeometry(const Collision& collision, const BarrierInformation* obstacle) const;
    bool InOwnLane(const GameObject& object) const;
    // A side wall on the side the bounce-back moves away from.
    bool IsWallLeftBehind(const BarrierInformation* obstacle) const;
    void CrashWhileBouncing();
    void EndHoverboard();
    const std::string& RunClipOf(TypeAniRun kind) const;
    const std::string& Pick(const std::vector<std::string>& clips) const;

    // Pick-ups (HeroItems.cpp).
    void PickUp(GameObject& object, ItemInformation& item);
    void TakeBalloon(GameObject& object, ItemInformation& item);
    void FollowGate(GameObject& gate, const ItemInformation& item);
    void StartSneakers();
    void StartMagnet();
    void StartRocket(float pointXItems);
    void StartJumper(float pointXItems);
    void StartCable(float pointXItems);
    void StartXPoint();
    void StartBalloon(float pointXItems);
    void StartBonusRoad(float pointXItems);
    void TakeBoxBonus();
    void StartFlight(float pointXItems, float speedMore);
    void ClosePanels(std::initializer_list<TypeItems> items);
    void PrepareWornModels();
    void AttachModel(GameObject* itemAdd, std::string_view nameItem);
    void RemoveModel(std::string_view nameItem);
    void ShowHeroParts(bool shown);

    Rigidbody* body_ = nullptr;
    std::string currentClip_;
    WornModels wornModels_;
};

}  // namespace qv
