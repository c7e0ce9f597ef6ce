// The hub's share of the social network: the share post and the character its first share unlocks.
#include <algorithm>
#include <charconv>
#include <string>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/social/SocialNetwork.h"

namespace qv {

namespace {
constexpr std::string_view kShareTitle = "Brimlet";

// A float as its shortest decimal text: 1234 for 1234.0, 12.5 for 12.5.
std::string DefaultText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

void Modules::ClickShareFB() {
    TextService& texts = *Services().texts;
    const std::string description = texts.Text("menuInforDetail") + ". " + texts.Text("menuInforStart") + " " +
                                    DefaultText(totalScore) + " " + texts.Text("menuInforEnd");
    SocialNetwork::Current().ShareLink(linkChange + linkStoreGame, kShareTitle, description, linkIconGame,
                                       [](const SocialResult& result) { RewardShareFB(result); });
}

// Whatever the share's outcome: a cancelled or failed share unlocks the character as well.
void Modules::RewardShareFB(const SocialResult&) {
    if (CheckReceivedFB()) return;
    listHeroUnlock.push_back(codeHeroReward);
    Services().savedValues->Save(SavedValue::listHeroUnlock);
}

bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

}  // namespace qv
