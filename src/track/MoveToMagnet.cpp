/*
 * Carries one coin from its chunk to a target and back to the pool. Start registers the pull in
 * the shared live_ list and detaches the coin, FixedUpdate moves it, and both arrival and
 * cancellation end in DestroyMe, but only arrival counts the coin. The list lets LoseTarget reach
 * pulls whose target is going away.
 */
#include "track/MoveToMagnet.h"

#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "core/RunScore.h"
#include "core/SceneWidgets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace qv {

MoveToMagnet::~MoveToMagnet() { std::erase(live_, this); }

void MoveToMagnet::VisitFields(FieldVisitor& v) {
    v("myMagnet", myMagnet);
    v("speedMove", speedMove);
    v("radiusEnd", radiusEnd);
    v("oldParent", oldParent);
}

void MoveToMagnet::LoseTarget(const GameObject& target) {
    for (MoveToMagnet* pull : live_) {
        if (pull->myMagnet == &target) pull->myMagnet = nullptr;
    }
}

void MoveToMagnet::ReservePulls(GameObject& coinsHolder) {
    // The list is shared by all pulls, so its room is made once; the scene's root places are
    // reserved on every call, as the scene may differ.
    if (live_.capacity() < kMostPulledAtOnce) {
        live_.reserve(kMostPulledAtOnce);
        Preallocate(kMostPulledAtOnce);
    }
    if (Scene* scene = coinsHolder.scene()) scene->ReserveRoots(kMostPulledAtOnce);
}

void MoveToMagnet::Start() {
    live_.push_back(this);
    // The parent is noted before detaching, so DestroyMe can restore it. At the scene's top the
    // coin no longer rides along with the chunk.
    Transform* parent = transform().parent();
    oldParent = parent != nullptr ? &parent->gameObject() : nullptr;
    transform().SetParent(nullptr, true);
    SetColliderEnabled(false);
}

void MoveToMagnet::SetColliderEnabled(bool enabled) {
    if (auto* collider = gameObject().GetComponent<Collider>()) collider->SetEnabled(enabled);
}

void MoveToMagnet::FixedUpdate() {
    // Keeps a finished pull from counting its coin again if another step runs before the component
    // is gone.
    if (givenBack_) return;
    if (myMagnet == nullptr || !myMagnet->activeInHierarchy() || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    const Vector3 here = transform().position();
    const Vector3 target = myMagnet->transform().position();
    if (Vector3::Distance(here, target) > radiusEnd) {
        // speedMove is a distance per step, not per second. With both values at 0.1 and a still
        // target 1.05 away, ten steps move the coin and the eleventh counts it.
        transform().SetPosition(Vector3::MoveTowards(here, target, speedMove));
        return;
    }
    CountCoin();
    DestroyMe();
}

void MoveToMagnet::CountCoin() {
    if (HighItemsController* pool = HighItemsController::OnPoolOthers())
        pool->PlayEffectEatCoins(transform().position());
    RunScore::CountCoin();
}

void MoveToMagnet::DestroyMe() {
    givenBack_ = true;
    transform().SetParent(oldParent != nullptr ? &oldParent->transform() : nullptr, true);
    SetColliderEnabled(true);
    if (auto* item = gameObject().GetComponent<ItemInformation>()) item->ResetItem();
    // Hiding the coin makes it free for the next placement, so parent, collider and item state are
    // restored first.
    gameObject().SetActive(false);
    GameObject::Destroy(this);
}

}  // namespace qv
