/*
 * Answers text requests from a fixed English table compiled into the program, without reading a
 * file or the chosen language.
 */
#include "frontend/texts/EnglishTexts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qv {

namespace {
// The count is part of the type: one more row needs a larger number, and a number too large leaves
// pairs with empty keys at the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kEnglish{{
    {"playSaveMe", "Save me!"},
    {"menuUpVideo", "SHARE VIDEO"},
    {"playKeyNeed", "NEED KEYS:"},
    {"menuApply", "Apply"},
    {"menuCancel", "Cancel"},
    {"playBonusTitle", "BONUS"},
    {"playBonusButton", "OKAY"},
    {"playBonusContent",
     "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first time "
     "play."},
}};
}  // namespace

std::string EnglishTexts::Text(std::string_view key) {
    const auto found =
        std::find_if(kEnglish.begin(), kEnglish.end(), [&](const auto& entry) { return entry.first == key; });
    return found != kEnglish.end() ? std::string(found->second) : std::string(key);
}

}  // namespace qv
