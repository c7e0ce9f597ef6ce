#include "frontend/dialogs/DialogTexts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Modules.h"
#include "core/ModulesLinks.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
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

std::string FontOf(FontRole role) {
    const auto& languages = FontLibrary::kLanguages;
    const int column = std::clamp(Modules::indexLanguage, 0, static_cast<int>(languages.size()) - 1);
    return FontLibrary::ChainName(languages[static_cast<std::size_t>(column)], role);
}
}  // namespace

std::string DialogTexts::Text(std::string_view key) {
    if (ModulesLinks::LocalizedText) return ModulesLinks::LocalizedText(key);
    const auto found =
        std::find_if(kEnglish.begin(), kEnglish.end(), [&](const auto& entry) { return entry.first == key; });
    return found != kEnglish.end() ? std::string(found->second) : std::string(key);
}

std::string DialogTexts::FontA() { return FontOf(FontRole::title); }

std::string DialogTexts::FontB() { return FontOf(FontRole::body); }

void DialogTexts::Show(Label* label, std::string_view key, const std::string& font) {
    if (label == nullptr) return;
    label->text = Text(key);
    label->font = font;
}

void DialogTexts::ShowNumber(Label* label, long long value) {
    if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace qv
