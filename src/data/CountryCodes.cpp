/*
 * Looks up a device language in a fixed table and returns the code paired with it. The match is
 * exact and case-sensitive, so a form not listed, such as "pt-BR", gives kUnknown.
 */
#include "data/CountryCodes.h"

#include <array>
#include <utility>

namespace qv {

namespace {
// ISO 639 codes of the device languages the table knows, with alternative codes of the same language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 50> kCodes{{
    {"af", "ZA"},    {"ar", "SA"}, {"eu", "US"}, {"be", "BY"}, {"bg", "BJ"}, {"ca", "ES"},      {"zh", "CN"},
    {"cs", "HK"},    {"da", "DK"}, {"nl", "BE"}, {"en", "US"}, {"et", "EE"}, {"fo", "FU"},      {"fi", "FI"},
    {"fr", "FR"},    {"de", "DE"}, {"el", "JR"}, {"he", "IL"}, {"iw", "IL"}, {"hu", "HU"},      {"is", "IS"},
    {"id", "ID"},    {"in", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"}, {"lv", "LV"},      {"lt", "LT"},
    {"no", "NO"},    {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"},      {"ru", "RU"},
    {"sh", "SP"},    {"sr", "SP"}, {"hr", "SP"}, {"bs", "SP"}, {"sk", "SK"}, {"sl", "SI"},      {"es", "ES"},
    {"sv", "SE"},    {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"vi", "VN"}, {"zh-hans", "CN"}, {"zh-hant", "CN"},
    {"und", "Null"},
}};
}  // namespace

std::string CountryCodes::ToCountryCode(std::string_view deviceLanguage) {
    // The scan stops at the first match. Several languages may share a code: "no", "nb" and "nn"
    // all give "NO".
    for (const auto& [language, code] : kCodes) {
        if (language == deviceLanguage) return std::string(code);
    }
    // This is the same text the "und" row holds, so callers see one value for both an undetermined
    // and an unlisted language.
    return std::string(kUnknown);
}

}  // namespace qv
