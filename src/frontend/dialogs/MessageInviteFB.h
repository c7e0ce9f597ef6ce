#pragma once

#include "platform/loop/Behaviour.h"

namespace qv {

class Label;
struct SocialResult;

// The invitation offer (inviteFBBox): each friend invited pays coinBonusInvite coins, out of the day's
// budget coinMaxInvite.
class MessageInviteFB final : public Behaviour {
    QV_COMPONENT(MessageInviteFB)

public:
    static constexpr int kMaxRecipients = 100;

    Label* textTitle = nullptr;
    Label* textNote = nullptr;
    Label* textButton = nullptr;

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void StartShowMessage();
    void ButtonInviteClick();
    void ButtonCloseClick();
    // The app request's outcome: its "to" lists the invited friends' ids, comma-separated.
    static void RewardInviteFB(const SocialResult& result);
    // Sends the app request; the handler, when given, learns its outcome.
    static void SendAppRequest(void (*handler)(const SocialResult&));
};

}  // namespace qv
