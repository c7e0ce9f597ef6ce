#pragma once

#include <string>
#include <string_view>

namespace qv {

// The language-to-code table: the code sent as a player's country when nothing better is known, and the first
// guess of the interface language. Codes are the service's own, not always ISO 3166 (Czech gives "HK").
class CountryCodes {
public:
    static constexpr std::string_view kUnknown = "Null";

    // The code of a device language given as a lower-case ISO 639 code ("ja", "pt"); "Null" when unknown.
    static std::string ToCountryCode(std::string_view deviceLanguage);
};

}  // namespace qv
