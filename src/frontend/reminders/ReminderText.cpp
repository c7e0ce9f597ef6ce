/*
 * Reverses the order of a text's characters when its column's language code is SA; a text of
 * another column, or of a column outside the table, comes back unchanged.
 */
#include "frontend/reminders/ReminderText.h"

#include <string_view>
#include <vector>

#include "frontend/texts/AllLanguages.h"

namespace qv {

namespace {

constexpr std::string_view kRightToLeft = "SA";

// A UTF-8 continuation byte has the form 10xxxxxx; other bytes begin a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

std::string ReversedCharacters(const std::string& text) {
    std::vector<std::string_view> characters;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && !StartsCharacter(text[end])) ++end;
        // Whole byte sequences are collected, so reversing moves characters without disturbing the
        // bytes inside them.
        characters.push_back(std::string_view(text).substr(start, end - start));
        start = end;
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) reversed += *character;
    return reversed;
}

}  // namespace

std::string ReminderText::ForDesktop(const std::string& text, std::size_t column) {
    if (column >= AllLanguages::kColumns || AllLanguages::listLangShort[column] != kRightToLeft) return text;
    return ReversedCharacters(text);
}

}  // namespace qv
