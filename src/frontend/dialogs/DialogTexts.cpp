/*
 * These are thin forwards for dialog code: text lookup goes through the services, fonts and labels
 * through AllLanguages.
 */
#include "frontend/dialogs/DialogTexts.h"

#include "core/GameServices.h"
#include "core/Modules.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/ui/Label.h"

namespace qv {

std::string DialogTexts::Text(std::string_view key) { return Services().texts->Text(key); }

std::string DialogTexts::FontA() { return AllLanguages::FontA(); }

std::string DialogTexts::FontB() { return AllLanguages::FontB(); }

void DialogTexts::Show(Label* label, std::string_view key, const std::string& font) {
    AllLanguages::Show(label, key, font);
}

// The number is written as plain digits, leaving the label's font alone; a null label is ignored.
void DialogTexts::ShowNumber(Label* label, long long value) {
    if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace qv
