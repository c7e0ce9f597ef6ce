#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// The device's interface language as a lower-case ISO 639 code ("en", "pt", "ja", ...).
class DeviceLanguage {
public:
    // The override when set, else the locale environment.
    static std::string Code();

    // First set of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG; "en" when none is usable.
    static std::string FromEnvironment();

    // "pt_BR.UTF-8" -> "pt", "sr@latin" -> "sr"; "C", "POSIX", empty or malformed -> "en".
    static std::string FromLocaleName(std::string_view locale);

    static void SetOverride(std::optional<std::string> code) { Override() = std::move(code); }

private:
    static std::optional<std::string>& Override();
};

}  // namespace qv
