#pragma once

#include <string_view>

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
class UiImage;

// A free-reward dialog: a bar fills over secondsCooldown from the stored time of the last paid view; when
// full, the view button starts the cooldown again and names the reward the rewarded video will pay.
// CooldownKey and CooldownSkis differ only in the reward they describe.
class CooldownReward : public Behaviour {
public:
    struct Reward {
        std::string_view storedTime;  // the date-time record of the last paid view
        std::string_view viewAds;     // the itemBonusViewAds value of this reward
        int* balance;
        void (*save)();
        std::string_view titleKey;
        std::string_view infoKey;
    };

    int secondsCooldown = 15;
    UiImage* runProgress = nullptr;
    Label* textNumMenu = nullptr;
    GameObject* messageBox = nullptr;
    bool allowClick = false;
    Label* textTitle = nullptr;
    Label* textInfo = nullptr;
    Label* textStatus = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void Awake() override;

    void ShowMessageBox();
    void UpdateTime();
    void ButtonCloseClick();
    void ButtonViewAdsClick();
    // The rewarded video's completion: a watched video pays the reward named by itemBonusViewAds.
    void CallReward(bool obj);

    const Reward& reward() const { return reward_; }

protected:
    explicit CooldownReward(const Reward& reward) : reward_(reward) {}

private:
    void ShowStatus(bool ready);
    void ClearAfterClockSetBack();

    Reward reward_;
};

}  // namespace qv
