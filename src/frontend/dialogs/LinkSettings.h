#pragma once

#include <string>
#include <string_view>

namespace qv {

// The web pages the dialogs open, from settings/links.json, read and checked on first use; a fault is logged
// once, an unusable address (both, when the file is broken) stays empty and opening it then fails.
class LinkSettings {
public:
    static constexpr std::string_view kSettingsFile = "settings/links.json";

    std::string privacyPolicyUrl;
    std::string storeUrl;
    // The game's icon, the picture of a shared score; may be left out.
    std::string iconUrl;

    static const LinkSettings& Get();
    // Reads the file again, without keeping what it read.
    static LinkSettings Read();
};

}  // namespace qv
