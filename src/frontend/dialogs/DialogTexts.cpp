#include "frontend/dialogs/DialogTexts.h"

#include <algorithm>

#include "core/GameServices.h"
#include "core/Modules.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
std::string FontOf(FontRole role) {
    const auto& languages = FontLibrary::kLanguages;
    const int column = std::clamp(Modules::indexLanguage, 0, static_cast<int>(languages.size()) - 1);
    return FontLibrary::ChainName(languages[static_cast<std::size_t>(column)], role);
}
}  // namespace

std::string DialogTexts::Text(std::string_view key) { return Services().texts->Text(key); }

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
