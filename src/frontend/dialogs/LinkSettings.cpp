/*
 * Reads the dialogs' web addresses from the settings file once and hands out the same read-only
 * object from then on. Each address is checked on its own, so one bad entry leaves the other
 * usable.
 */
#include "frontend/dialogs/LinkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/device/SystemBrowser.h"
#include "platform/object/Assets.h"

namespace qv {

namespace {

// A missing entry, a non-string and an address the browser would not open all end in the same log
// line and an empty string. The type test must come before get, which throws on a non-string.
std::string ReadAddress(const nlohmann::json& data, const char* name) {
    const auto found = data.find(name);
    if (found != data.end() && found->is_string() && SystemBrowser::IsOpenableAddress(found->get<std::string>()))
        return found->get<std::string>();
    Log::Error(std::string(LinkSettings::kSettingsFile) + ": \"" + name + "\" must be an http(s) address");
    return {};
}

LinkSettings Read() {
    LinkSettings links;
    nlohmann::json data;
    std::string problem;
    if (!Assets::ReadJson(LinkSettings::kSettingsFile, data, problem)) {
        Log::Error("link settings: " + problem);
        return links;
    }
    links.privacyPolicyUrl = ReadAddress(data, "privacyPolicyUrl");
    links.storeUrl = ReadAddress(data, "storeUrl");
    return links;
}

}  // namespace

// The local static makes the first call do the reading; a failed read is kept as well, so later
// calls neither retry nor log again.
const LinkSettings& LinkSettings::Get() {
    static const LinkSettings links = Read();
    return links;
}

}  // namespace qv
