/*
 * Pulls nearby coins by giving each one a MoveToMagnet, which then carries out the flight.
 * FixedUpdate limits the rate, Idle lets a stronger pull take precedence, and Search gathers
 * colliders into found_, keeps those that pass Pullable and hands them to SetupCoins. The magnet
 * type decides both which coins qualify and whether they fly to this object or to the hero.
 */
#include "track/MagnetController.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "track/ItemInformation.h"
#include "track/MoveToMagnet.h"

namespace qv {

namespace {
constexpr float kSearchInterval = 0.1f;
constexpr float kOwnLane = 0.5f;
// Room for every collider a pull's sphere meets on a crowded stretch, so a search in a run never grows it.
constexpr std::size_t kFoundRoom = 256;
}  // namespace

void MagnetController::VisitFields(FieldVisitor& v) {
    v("radiusMagnet", radiusMagnet);
    v("speedMove", speedMove);
    v("radiusEnd", radiusEnd);
    v("typeMagnet", typeMagnet);
    v("oldTime", oldTime);
}

// The coin magnet never idles; the sneakers yield to it, and the hoverboard yields to it and to
// usePower.
bool MagnetController::Idle() const {
    switch (typeMagnet) {
        case TypeMagnet::hoverboard:
            return Modules::useMagnet || Modules::usePower;
        case TypeMagnet::sneaker:
            return Modules::useMagnet;
        case TypeMagnet::magnet:
            return false;
    }
    return false;
}

void MagnetController::Awake() { found_.reserve(kFoundRoom); }

void MagnetController::FixedUpdate() {
    if (Time::time - oldTime < kSearchInterval) return;
    oldTime = Time::time;
    if (!Idle()) Search();
}

// Pulls keep a plain pointer to this object, so they must drop it before the object is gone.
void MagnetController::OnDestroy() { MoveToMagnet::LoseTarget(gameObject()); }

// A coin that already has a MoveToMagnet is refused, or the next search would add a second pull to
// it.
bool MagnetController::Pullable(const Collider& collider) {
    GameObject& object = collider.gameObject();
    const auto* item = object.GetComponent<ItemInformation>();
    return item != nullptr && item->typeItem == TypeItems::coin && object.GetComponent<MoveToMagnet>() == nullptr &&
           item->VisibleShown();
}

void MagnetController::Search() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    found_.clear();
    engine->GetOrCreateSystem<PhysicsWorld>().OverlapSphere(transform().position(), radiusMagnet,
                                                            QueryFilter{~0u, QueryTriggers::collide}, found_);
    GameObject* hero = Modules::mainCharacter;
    for (Collider* collider : found_) {
        if (!Pullable(*collider)) continue;
        GameObject& coin = collider->gameObject();
        if (typeMagnet == TypeMagnet::magnet) {
            SetupCoins(coin, gameObject());
            continue;
        }
        if (hero == nullptr) continue;
        const Vector3 heroPoint = hero->transform().position();
        const Vector3 coinPoint = coin.transform().position();
        // Only coins behind and below the hero within 0.5 in x qualify: with the hero at (0, 3,
        // 0), a coin at (0.4, 1, -2) is taken and one at x = 0.6 is not.
        if (std::abs(heroPoint.x - coinPoint.x) <= kOwnLane && heroPoint.y > coinPoint.y && heroPoint.z > coinPoint.z)
            SetupCoins(coin, *hero);
    }
}

void MagnetController::SetupCoins(GameObject& coinSet, GameObject& objectFollow) {
    auto& pull = coinSet.AddComponent<MoveToMagnet>();
    pull.myMagnet = &objectFollow;
    pull.speedMove = speedMove;
    pull.radiusEnd = radiusEnd;
}

}  // namespace qv
