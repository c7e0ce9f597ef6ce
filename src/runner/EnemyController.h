#pragma once

#include <string>
#include <vector>

#include "core/StatusHero.h"
#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

class ClipPlayer;
class HeroController;

// The chaser: replays the hero's recent path a few physics steps late, so it copies every lane change and
// jump a moment after the hero, and runs between a near point (shown) and a far point (hidden) as the hub's
// distanceEnemy asks. Its end-of-run reaction plays once per run.
class EnemyController final : public Behaviour {
    QV_COMPONENT(EnemyController)

public:
    ClipPlayer* aniEnemy = nullptr;
    std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f;
    StatusHero mesRunAniNow = StatusHero::run;
    StatusHero mesRunAniOld = StatusHero::run;
    Vector3 detalPoint;
    int timeDelayFollow = 10;
    bool playAudio = true;
    std::vector<Vector3> stepHero;
    std::vector<StatusHero> aniHero;
    int speedMoveNearFar = 15;
    float pointZNear = -6.0f;
    float pointZFar = -30.0f;
    float pointX = 0;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    HeroController* myHero = nullptr;
    Vector3 pointNewEnemy;
    float speedMove = 1.0f;
    float pointFinalMove = 1.0f;
    int sightCheckMove = 1;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    float CallAniMenu(const std::string& aniClip, float speedAni);
    void CallAniNew(const std::string& aniClip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                    float maxSpeed);

    // The chasers awake now, oldest first (the game has one: the main page's createEnemyLeft).
    static const std::vector<EnemyController*>& Live();

private:
    static bool Frozen();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow();
    void PlayAnimation();
    void ReturnRunBasic();
    void ReactToRunEnd();
    void SetChildrenActive(bool active);
    Vector3 HeroPosition() const;
};

}  // namespace qv
