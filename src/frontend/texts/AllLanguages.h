#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Languages.h"

namespace qv {

class Label;
enum class FontRole;

// The interface texts: every key holds one text per language column, in the fixed column order of
// listLangShort, and the hub's indexLanguage picks the column. The table is data (texts/AllLanguages.json),
// checked when it loads: a key without exactly one text per column refuses the whole table.
class AllLanguages {
public:
    static constexpr std::size_t kColumns = Languages::kColumns;
    static constexpr std::string_view kTableFile = "texts/AllLanguages.json";

    static constexpr const auto& listLanguage = Languages::listLanguage;
    static constexpr const auto& listLangShort = Languages::listLangShort;
    static constexpr const auto& listSupport = Languages::listSupport;

    static inline std::string gameName;
    // Per column: the flag image and the two font chains (A: titles and buttons, B: notes), as the start-up
    // resources configure them.
    static inline std::vector<std::string> listIconLang;
    static inline std::vector<std::string> listFontLangA;
    static inline std::vector<std::string> listFontLangB;

    // Reads and checks the table; on any error (logged, naming the file and key) the previous table stays.
    static bool Load();
    static bool IsLoaded() { return !Texts().empty(); }

    // The key's text in the current language. An unknown key is a fault of the caller: it is logged once and
    // its name is shown.
    static const std::string& Text(std::string_view key);
    static const std::string& Text(std::string_view key, std::size_t column);
    // Entry `entry` of a nested list (one list of texts per catalog entry), in the current language.
    static const std::string& ListText(std::string_view key, std::size_t entry);
    static std::size_t ListSize(std::string_view key);
    static std::vector<std::string> Keys();

    static constexpr int IndexOf(std::string_view shortCode) { return Languages::IndexOf(shortCode); }
    // The current column: indexLanguage, clamped into the table.
    static std::size_t Column();
    // Font A and B of the current column.
    static const std::string& FontA();
    static const std::string& FontB();
    // Writes the key's text in the given font (font A when none is given); skipped when the label is absent.
    static void Show(Label* label, std::string_view key, const std::string& font);
    static void Show(Label* label, std::string_view key) { Show(label, key, FontA()); }
    // Font A of any column: the language list draws each language's name in its own font.
    static std::string FontAOf(std::size_t column);

    using Column11 = std::array<std::string, kColumns>;
    using TextMap = std::unordered_map<std::string, Column11>;
    using ListMap = std::unordered_map<std::string, std::vector<Column11>>;

private:
    static TextMap& Texts();
    static ListMap& Lists();
    static const std::string& Missing(std::string_view key);
    static const std::string& FontOf(const std::vector<std::string>& fonts, FontRole role);
};

}  // namespace qv
