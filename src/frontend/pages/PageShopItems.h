#pragma once

#include <string_view>
#include <vector>

#include "platform/loop/Behaviour.h"

namespace qv {

class BuyItemController;
class EffectUpScore;
class GameObject;
class Label;

// The shop page: a tab of single-use items and a tab of power-up upgrades, the coin and key balances and the
// best score, and the ways out (play, home, ranking). Lives as the child MainCamera of the hub's
// containShopItem.
class PageShopItems final : public Behaviour {
    QV_COMPONENT(PageShopItems)

public:
    Label* textKey = nullptr;
    Label* textCoin = nullptr;
    EffectUpScore* textHighScore = nullptr;
    GameObject* panelBuyItem = nullptr;
    GameObject* panelUpgrades = nullptr;
    Label* textBuyItemA = nullptr;
    Label* textBuyItemB = nullptr;
    Label* textUpgradeA = nullptr;
    Label* textUpgradeB = nullptr;
    Label* textSingleUse = nullptr;
    Label* textPlay = nullptr;
    std::vector<Label*> textBuy;
    Label* textHoverboard = nullptr;
    Label* textHoverboardNote = nullptr;
    Label* textChestBox = nullptr;
    Label* textChestBoxNote = nullptr;
    Label* textHeadStart = nullptr;
    Label* textHeadStartNote = nullptr;
    Label* textScoreBooster = nullptr;
    Label* textScoreBoosterNote = nullptr;
    Label* textJetpack = nullptr;
    Label* textJetpackNote = nullptr;
    Label* textSuperSneaker = nullptr;
    Label* textSuperSneakerNote = nullptr;
    Label* textMagnet = nullptr;
    Label* textMagnetNote = nullptr;
    Label* textMultiplier = nullptr;
    Label* textMultiplierNote = nullptr;
    Label* textHoverbike = nullptr;
    Label* textHoverbikeNote = nullptr;
    Label* textHoverboardU = nullptr;
    Label* textHoverboardUNote = nullptr;
    std::vector<BuyItemController*> listSingleItems;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void CallStart();
    void UpdateCoins();
    void UpdateKeys();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ChangeAllLanguage();

private:
    void ShowTab(bool buyItems);
    void ShowUpgradeTexts();
};

}  // namespace qv
