/*
 * Sends invitations through the social network and pays coins for the friends listed in the reply.
 * ButtonInviteClick passes RewardInviteFB along as the handler and closes the dialog without
 * waiting for the outcome. The handler is static and works on Modules and the saves alone, so it
 * does not need the dialog when the reply arrives. Each payout is taken out of
 * Modules::coinMaxInvite, which limits the next one.
 */
#include "frontend/dialogs/MessageInviteFB.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Balances.h"
#include "core/DialogBox.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/object/GameObject.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv {

void MessageInviteFB::VisitFields(FieldVisitor& v) {
    v("textTitle", textTitle);
    v("textNote", textNote);
    v("textButton", textButton);
}

OperationTable MessageInviteFB::DeclareOperations() {
    return OperationTable::Of<MessageInviteFB>({
        {"StartShowMessage", &MessageInviteFB::StartShowMessage},
        {"ButtonInviteClick", &MessageInviteFB::ButtonInviteClick},
        {"ButtonCloseClick", &MessageInviteFB::ButtonCloseClick},
    });
}

void MessageInviteFB::StartShowMessage() {
    AllLanguages::Show(textTitle, "menuInvite", AllLanguages::FontA());
    AllLanguages::Show(textNote, "menuNoteInvite", AllLanguages::FontB());
    AllLanguages::Show(textButton, "menuButtonInvite", AllLanguages::FontA());
}

void MessageInviteFB::ButtonInviteClick() {
    SendAppRequest(&MessageInviteFB::RewardInviteFB);
    ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() {
    DialogBox::Close(&gameObject());
    DialogBox::PlayButtonSound();
}

void MessageInviteFB::SendAppRequest(void (*handler)(const SocialResult&)) {
    SocialNetwork::Current().AppRequest(AllLanguages::Text("menuMessageInvite"), kMaxRecipients, "",
                                        AllLanguages::Text("menuTitleInvite"), [handler](const SocialResult& result) {
                                            if (handler != nullptr) handler(result);
                                        });
}

void MessageInviteFB::RewardInviteFB(const SocialResult& result) {
    // Parsing with exceptions turned off makes malformed text a discarded value, which is not an
    // object; such a reply ends as an empty list and pays nothing.
    const nlohmann::json reply = nlohmann::json::parse(result.rawResult, nullptr, false);
    const std::string to = reply.is_object() && reply.contains("to") && reply["to"].is_string()
                               ? reply["to"].get<std::string>()
                               : std::string();
    // The ids are counted as commas plus one: "11,22,33" has two commas and gives 3. The empty
    // list is tested first because it would otherwise count as one friend.
    const int invited = to.empty() ? 0 : static_cast<int>(std::count(to.begin(), to.end(), ',')) + 1;
    if (invited <= 0) return;
    // Multiplied in 64 bits, so the product cannot overflow before it is capped. If the bonus were
    // 100 and the budget 300, five friends would earn 500 but be paid 300, leaving a budget of 0.
    // A negative budget is treated as 0.
    const long long earned = static_cast<long long>(invited) * Modules::coinBonusInvite;
    const int reward = static_cast<int>(std::min<long long>(earned, std::max(Modules::coinMaxInvite, 0)));
    Balances::Add(Modules::totalCoin, reward);
    SavedProgress::SaveCoin();
    // Reduced by what was paid and not by what was earned, so a positive budget stops at zero.
    Modules::coinMaxInvite -= reward;
    SavedProgress::SaveCheckInviteFB();
    Prefs::Flush();
}

}  // namespace qv
