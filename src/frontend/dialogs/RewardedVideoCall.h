#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

// The view button of a free-reward dialog: the press goes to the dialog, and when the dialog was ready it
// also starts a rewarded video whose result the dialog's CallReward receives.
class RewardedVideoCall final : public Behaviour {
    QV_COMPONENT(RewardedVideoCall)

public:
    GameObject* rewardDialog = nullptr;

    void VisitFields(FieldVisitor& v) override { v("rewardDialog", rewardDialog); }
    static OperationTable DeclareOperations();

    void ShowRewardedVideo();
};

}  // namespace qv
