/*
 * Works out a language code. Code returns the override unchanged when there is one; otherwise
 * FromEnvironment picks one locale name and FromLocaleName cuts it down and checks its shape. A
 * name that fails the check gives "en".
 */
#include "platform/device/DeviceLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace qv {
namespace {

constexpr std::string_view kFallback = "en";

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // A string_view must not be built from a null pointer, so an unset variable becomes an empty
    // view, just like one set to nothing.
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

// LANGUAGE is a colon-separated priority list; its first non-empty entry counts.
std::string_view FirstListEntry(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) return entry;
        if (colon == std::string_view::npos) break;
        // For ":de:en" the first entry is empty, so its colon is dropped and the next round
        // returns "de".
        list.remove_prefix(colon + 1);
    }
    return {};
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::string>& DeviceLanguage::Override() {
    static std::optional<std::string> code;
    return code;
}

std::string DeviceLanguage::Code() {
    if (const std::optional<std::string>& code = Override()) return *code;
    return FromEnvironment();
}

std::string DeviceLanguage::FromEnvironment() {
    std::string_view locale = FirstListEntry(Environment("LANGUAGE"));
    // The first non-empty name settles it, even if malformed: with LANGUAGE empty, LC_ALL=C gives
    // "en" whatever LANG holds.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) break;
        locale = Environment(name);
    }
    return FromLocaleName(locale);
}

std::string DeviceLanguage::FromLocaleName(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const bool wellFormed =
        (language.size() == 2 || language.size() == 3) && std::all_of(language.begin(), language.end(), IsAsciiLetter);
    // "C" and "POSIX" fail the shape test too, as does anything that is not a language code.
    if (!wellFormed) return std::string(kFallback);
    std::string code(language);
    // Setting bit 0x20 lower-cases an ASCII letter ('B' 0x42 becomes 'b' 0x62); the shape test has
    // already ruled out other characters.
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return code;
}

}  // namespace qv
