#pragma once

#include <string>
#include <string_view>

namespace qv {

// The web pages the dialogs open, from settings/links.json, read and checked on first use; an unusable
// address is logged once and stays empty, and opening it then fails.
class LinkSettings {
public:
    static constexpr std::string_view kSettingsFile = "settings/links.json";

    std::string privacyPolicyUrl;
    std::string storeUrl;

    static const LinkSettings& Get();
};

}  // namespace qv
