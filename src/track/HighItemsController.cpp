/*
 * Lays a line of coins ahead of a flying hero from a fixed set of objects, and lends burst effects
 * to collectibles. During play each FixedUpdate places at most one coin, once the last one has
 * come near enough, and oldIndexCoins remembers which coin that was. runCoinLane counts the coins
 * of the current run, which decides when AddItems puts pick-ups beside the line and when
 * ChangeLane moves it. Coins and pick-ups count as free while they are inactive, so hiding one is
 * what returns it for reuse.
 */
#include "track/HighItemsController.h"

#include "core/Modules.h"
#include "platform/loop/Random.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"
#include "track/CreatePoolTerrains.h"
#include "track/ItemInformation.h"
#include "track/MoveToMagnet.h"
#include "track/PlayParticle.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace qv {

namespace {
constexpr float kLaneWidth = 5.0f;
constexpr float kHalfLane = 2.5f;
constexpr int kModeTwoLanes = 1;

bool Airborne() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// The chunk laid last: placed items ride along with it.
Transform* NewestChunk() {
    TerrainController* track = TerrainController::OnMainCamera();
    if (track == nullptr || track->listShowTerrain.empty()) return nullptr;
    return &track->listShowTerrain.back()->transform();
}

// Room made before play on the pooled chunks, so that play takes nothing from the heap: each chunk for every item
// placed on it at once, each item of a chunk for every coin effect it may be left holding.
void ReserveRoomOnChunks(std::size_t riders, std::size_t effects) {
    // Room is made only on chunks already in listUseTerrain, so those cloned after this call get
    // none from it.
    const auto* pool =
        Modules::poolTerrains != nullptr ? Modules::poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
    if (pool == nullptr) return;
    std::vector<ItemInformation*> items;
    for (const ListUseTerrain& scene : pool->listUseTerrain) {
        for (TerrainInformation* chunk : scene.listTerrain) {
            if (chunk == nullptr) continue;
            chunk->gameObject().ReserveChildren(riders);
            items.clear();
            chunk->gameObject().GetComponentsInChildren(items, true);
            for (ItemInformation* item : items) item->gameObject().ReserveChildren(effects);
        }
    }
}

void StartItem(GameObject& item) {
    if (auto* information = item.GetComponent<ItemInformation>()) information->CallStart();
}

bool FlyingItem(const GameObject& item) {
    const auto* information = item.GetComponent<ItemInformation>();
    return information != nullptr &&
           (information->typeItem == TypeItems::jetpack || information->typeItem == TypeItems::hoverbike);
}

bool EffectPlaying(const GameObject& effect) {
    // A hidden effect is free whatever its emitter says, so a burst switched off by
    // ItemInformation::HideChildren can be lent out again.
    if (!effect.activeSelf()) return false;
    const auto* emitter = effect.GetComponentInChildren<ParticleEmitter>(true);
    return emitter != nullptr && emitter->IsPlaying();
}
}  // namespace

void HighItemsController::VisitFields(FieldVisitor& v) {
    v("heighItems", heighItems);
    v("farMaxItems", farMaxItems);
    v("rangeChange", rangeChange);
    v("percentItems", percentItems);
    v("listCoins", listCoins);
    v("listItems", listItems);
    v("listParCoins", listParCoins);
    v("listParEatCoins", listParEatCoins);
    v("listParEatItems", listParEatItems);
    v("lockAllItem", lockAllItem);
    v("oldIndexCoins", oldIndexCoins);
    v("runCoinLane", runCoinLane);
    v("totalCoinLane", totalCoinLane);
    v("indexLane", indexLane);
    v("oldLane", oldLane);
    v("distance", distance);
}

OperationTable HighItemsController::DeclareOperations() {
    return OperationTable::Of<HighItemsController>({
        {"ResetAllItems", &HighItemsController::ResetAllItems},
    });
}

HighItemsController* HighItemsController::OnPoolOthers() {
    return Modules::poolOthers != nullptr ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::Awake() {
    // A coin may be pulled by a magnet and host its pop-in burst; room for both is made before play.
    for (GameObject* coin : listCoins) {
        coin->ReserveComponents(1);
        coin->ReserveChildren(listParCoins.size());
    }
    for (GameObject* item : listItems) item->ReserveChildren(listParCoins.size());
    ReserveRoomOnChunks(listCoins.size() + listItems.size(), listParCoins.size());
    candidates_.reserve(listItems.size());
    MoveToMagnet::ReservePulls(gameObject());
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play) return;
    if (!Airborne()) {
        // lockAllItem makes the clearing happen once per landing, not on every grounded step.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty()) return;
    if (oldIndexCoins < 0 || oldIndexCoins >= static_cast<int>(listCoins.size())) oldIndexCoins = 0;
    GameObject& last = *listCoins[oldIndexCoins];
    // The last coin is hidden at the start of a flight, or when something has switched it off
    // since. There is then no distance to measure from, so the same coin opens a new run.
    if (!last.activeSelf()) {
        PlaceCoin(oldIndexCoins, kLaneWidth * static_cast<float>(indexLane));
        StartLaneRun();
        return;
    }
    // With farMaxItems 50 and distance 5 the next coin waits until the last has come from z 50 to
    // 45, which sets the gap between coins.
    if (last.transform().position().z > farMaxItems - distance) return;
    const int next = FirstHiddenCoin();
    if (next < 0) return;
    float x = kLaneWidth * static_cast<float>(indexLane);
    // The first coin after a lane change lies halfway across: from lane 0 to 1 it is at x 2.5 and
    // the next at 5; from 1 back to 0 it is at 2.5, then 0.
    if (oldLane != indexLane) {
        x = kHalfLane * static_cast<float>(indexLane == 0 ? oldLane : indexLane);
        oldLane = indexLane;
    }
    PlaceCoin(next, x);
    ++runCoinLane;
    oldIndexCoins = next;
    // With rangeChange.x at 15 this is met when the count reaches 8, so pick-ups get one chance
    // per run; on the trampoline the percentage is ignored.
    if (runCoinLane == Mathf::RoundToInt(rangeChange.x * 0.5f) &&
        (Random::Range(0, 100) < percentItems || Modules::useJumper))
        AddItems();
    if (runCoinLane >= totalCoinLane) ChangeLane();
}

int HighItemsController::FirstHiddenCoin() const {
    for (int i = 0; i < static_cast<int>(listCoins.size()); ++i) {
        if (!listCoins[i]->activeSelf()) return i;
    }
    return -1;
}

void HighItemsController::Place(GameObject& item, float x) {
    item.SetActive(true);
    item.transform().SetPosition({x, heighItems, farMaxItems});
    // CallStart may hide the item again at once, for instance after its percentShow roll. A coin
    // hidden so is laid afresh on the next step in the air, being the last coin and inactive.
    StartItem(item);
    if (Transform* chunk = NewestChunk()) item.transform().SetParent(chunk, true);
}

void HighItemsController::PlaceCoin(int index, float x) { Place(*listCoins[index], x); }

void HighItemsController::AddItems() {
    const bool trampoline = Modules::useJumper;
    candidates_.clear();
    for (GameObject* item : listItems) {
        if (item->activeSelf() || (!trampoline && FlyingItem(*item))) continue;
        candidates_.push_back(item);
    }
    const int mode = trampoline ? kModeTwoLanes : Random::Range(0, 2);
    int lanes[2];
    int count = 0;
    if (mode == kModeTwoLanes) {
        // Two lanes need two different objects; with one left nothing is laid at all.
        if (candidates_.size() < 2) return;
        // These are the two lanes without coins: -1 and 1 for coins in lane 0, 0 and -1 for lane
        // 1, 0 and 1 for lane -1.
        lanes[0] = indexLane == 0 ? -1 : 0;
        lanes[1] = indexLane == 0 ? 1 : -indexLane;
        count = 2;
    } else {
        if (candidates_.empty()) return;
        lanes[0] = indexLane == 0 ? (Random::Range(0, 2) == 0 ? -1 : 1) : 0;
        count = 1;
    }
    for (int i = 0; i < count; ++i) {
        const int pick = Random::Range(0, static_cast<int>(candidates_.size()));
        Place(*candidates_[pick], kLaneWidth * static_cast<float>(lanes[i]));
        // Taken out so that the second lane cannot draw the same object.
        candidates_.erase(candidates_.begin() + pick);
    }
}

void HighItemsController::ChangeLane() {
    oldLane = indexLane;
    // From a side lane the line goes back to the middle, so it moves one lane at a time, as the
    // halfway coin in FixedUpdate assumes.
    indexLane = indexLane == 0 ? (Random::Range(0, 2) == 0 ? -1 : 1) : 0;
    StartLaneRun();
}

void HighItemsController::StartLaneRun() {
    totalCoinLane = Random::Range(Mathf::RoundToInt(rangeChange.x), Mathf::RoundToInt(rangeChange.y));
    runCoinLane = 1;
}

void HighItemsController::ResetAllItems() {
    for (GameObject* coin : listCoins) coin->SetActive(false);
    for (GameObject* item : listItems) item->SetActive(false);
}

void HighItemsController::PlayEffectCoin(GameObject& parent) {
    for (GameObject* effect : listParCoins) {
        if (EffectPlaying(*effect)) continue;
        // As a child of the collectible the burst travels with it. If all effects are playing,
        // none is shown.
        effect->transform().SetParent(&parent.transform(), false);
        effect->transform().SetLocalPosition(Vector3::zero());
        effect->SetActive(true);
        if (auto* emitter = effect->GetComponentInChildren<ParticleEmitter>(true)) emitter->Play();
        return;
    }
}

void HighItemsController::PlayEat(const std::vector<GameObject*>& effects, Vector3 pointShow) {
    for (GameObject* effect : effects) {
        auto* burst = effect->GetComponent<PlayParticle>();
        // An entry without a PlayParticle is passed over, and with every burst busy the call shows
        // nothing. Unlike PlayEffectCoin, this sets a world position and leaves the parent alone.
        if (burst == nullptr || (effect->activeSelf() && burst->IsPlaying())) continue;
        effect->transform().SetPosition(pointShow);
        burst->Play();
        return;
    }
}

void HighItemsController::PlayEffectEatCoins(Vector3 pointShow) { PlayEat(listParEatCoins, pointShow); }

void HighItemsController::PlayEffectEatItems(Vector3 pointShow) { PlayEat(listParEatItems, pointShow); }

}  // namespace qv
