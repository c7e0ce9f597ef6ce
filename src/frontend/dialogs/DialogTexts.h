#pragma once

#include <string>
#include <string_view>

namespace qv {

class Label;

// The interface texts the run's dialogs show, in the current language, from the game's text service.
class DialogTexts {
public:
    static std::string Text(std::string_view key);
    // Font list A (titles, buttons, short labels) and B (longer notes) of the current language.
    static std::string FontA();
    static std::string FontB();
    // Writes the key's text in the given font; skipped when the label is absent.
    static void Show(Label* label, std::string_view key, const std::string& font);
    static void ShowNumber(Label* label, long long value);
};

}  // namespace qv
