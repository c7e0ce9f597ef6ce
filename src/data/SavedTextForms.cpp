/*
 * These functions turn numbers, lists and dates into the plain text kept in the store, and turn
 * thousandths and lists back.
 */
#include "data/SavedTextForms.h"

#include <cmath>

#include "core/Modules.h"
#include "platform/math/Mathf.h"

namespace qv {

std::string SavedTextForms::IntegerText(int value) { return std::to_string(value); }

std::string SavedTextForms::CountText(float value) { return IntegerText(Mathf::RoundToInt(value)); }

std::string SavedTextForms::ThousandthsText(float value) {
    return IntegerText(static_cast<int>(std::lround(static_cast<double>(value) * 1000.0)));
}

// The sign is taken from the first character and every '-' is dropped before parsing, so the
// integer parser sees no sign: "-12345" gives 12345, then 12.345, then -12.345.
float SavedTextForms::ParseThousandths(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits;
    for (const char character : text) {
        if (character != '-') digits += character;
    }
    const float magnitude = static_cast<float>(Modules::IntParseFast(digits)) / 1000.0f;
    return negative ? -magnitude : magnitude;
}

std::string SavedTextForms::ListText(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index > 0) text += ';';
        text += entries[index];
    }
    return text;
}

// "a;;b" gives "a", "" and "b". Empty text gives one empty entry, so an empty list does not come
// back empty.
std::vector<std::string> SavedTextForms::SplitList(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = text.find(';', start);
        // On the last entry separator is npos, and substr cuts the overlong count at the end of
        // the text.
        entries.emplace_back(text.substr(start, separator - start));
        if (separator == std::string_view::npos) return entries;
        start = separator + 1;
    }
}

std::string SavedTextForms::DateText(const DateTime& date) {
    return IntegerText(date.day) + ";" + IntegerText(date.month) + ";" + IntegerText(date.year);
}

}  // namespace qv
