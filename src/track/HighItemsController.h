#pragma once

#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/math/Vector3.h"

namespace qv {

// The airborne coins and pick-ups, pre-made and reused: while the hero flies (trampoline, jetpack, cable)
// lines of coins are laid ahead at flying height, changing lane now and then and sometimes flanked by
// pick-ups; once the hero is back on the ground they are all cleared. Also plays the pop-in and
// collection bursts of every collectible.
class HighItemsController final : public Behaviour {
    QV_COMPONENT(HighItemsController)

public:
    float heighItems = 27.0f;
    float farMaxItems = 50.0f;
    Vector2 rangeChange{15, 30};
    int percentItems = 5;
    std::vector<GameObject*> listCoins;
    std::vector<GameObject*> listItems;
    std::vector<GameObject*> listParCoins;
    std::vector<GameObject*> listParEatCoins;
    std::vector<GameObject*> listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    // The controller on the hub's poolOthers, or nullptr.
    static HighItemsController* OnPoolOthers();

    void Awake() override;
    void FixedUpdate() override;
    void ResetAllItems();
    void PlayEffectCoin(GameObject& parent);
    void PlayEffectEatCoins(Vector3 pointShow);
    void PlayEffectEatItems(Vector3 pointShow);
    // The most coins and pick-ups that can lie on one chunk at once.
    std::size_t MostLaidAtOnce() const { return listCoins.size() + listItems.size(); }

private:
    void PlaceCoin(int index, float x);
    void Place(GameObject& item, float x);
    void AddItems();
    void StartLaneRun();
    void ChangeLane();
    int FirstHiddenCoin() const;
    static void PlayEat(const std::vector<GameObject*>& effects, Vector3 pointShow);

    std::vector<GameObject*> candidates_;
};

}  // namespace qv
