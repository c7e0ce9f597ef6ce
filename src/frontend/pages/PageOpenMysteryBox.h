#pragma once

#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;

// The mystery-box page: one closed box at a time; a tap opens it, draws a reward from the box's odds and
// pays it once; the next tap shows the next waiting box or leaves for the page named by nextPageOpenBox.
class PageOpenMysteryBox final : public Behaviour {
    QV_COMPONENT(PageOpenMysteryBox)

public:
    // Reward positions: coins, keys, hoverboards, head starts, score boosters.
    enum Reward : std::size_t { kCoin, kKey, kHoverboard, kHeadStart, kScoreBooster, kRewardCount };
    static constexpr int kCoinPackage = 100;

    std::vector<GameObject*> listItemBonus;
    GameObject* containItemBonus = nullptr;
    GameObject* mysteryBox = nullptr;
    GameObject* effectAura = nullptr;
    GameObject* effectExplosion = nullptr;
    Label* textKey = nullptr;
    Label* textCoin = nullptr;
    Label* textBox = nullptr;
    Label* textStatus = nullptr;
    Label* textTitleItem = nullptr;
    Label* textNoteItem = nullptr;
    float timeCreateItem = 0.5f;
    bool openDone = false;
    bool allowTap = true;
    GameObject* mysteryBoxUse = nullptr;
    GameObject* effectAuraUse = nullptr;
    GameObject* itemBonus = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Update() override;

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap() { allowTap = true; }

    // Coins are paid in whole packages of 100, at least one.
    static int CoinsOf(int drawnAmount);
    // Pays the amount into the position's balance (capped where it has a cap) and saves it; returns the
    // amount the title shows.
    static int PayReward(std::size_t position, int amount);

private:
    void DestroyOpenedBox();
    void PlayBurst();
    void DestroyBurst();
    void OpenBox();
    void Leave();
    void ShowBalances();
    GameObject* Replace(GameObject* copy, GameObject* original);
    static void Fire(GameObject* object, std::string_view trigger);

    GameObject* openedBox_ = nullptr;  // the box copy playing its opening, destroyed shortly after
    GameObject* burst_ = nullptr;      // the opening's burst, destroyed once it has played
};

}  // namespace qv
