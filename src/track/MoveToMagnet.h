#pragma once

#include <cstddef>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/object/RecycledAllocation.h"

namespace qv {

// Added to a coin while a magnet pulls it: the coin leaves the track, flies to its target and is counted
// there, or is given back hidden when the target goes or the run ends. Pulls come and go all run long, so
// their memory is recycled.
class MoveToMagnet final : public Behaviour, public RecycledAllocation<MoveToMagnet> {
    QV_COMPONENT(MoveToMagnet)

public:
    GameObject* myMagnet = nullptr;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    GameObject* oldParent = nullptr;

    ~MoveToMagnet() override;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void DestroyMe();

    // Coins flying to target lose it (the target is about to be destroyed) and are given back next step.
    static void LoseTarget(const GameObject& target);
    // Room for the most coins pulled at once, taken while the pools are built: their pulls' memory and
    // the places at the top of the coins' scene they fly in.
    static void ReservePulls(GameObject& coinsHolder);
    static constexpr std::size_t kMostPulledAtOnce = 64;

private:
    void SetColliderEnabled(bool enabled);
    void CountCoin();

    bool givenBack_ = false;
    static inline std::vector<MoveToMagnet*> live_;
};

}  // namespace qv
