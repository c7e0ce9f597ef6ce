/*
 * Loads the dialogs' web addresses from a JSON settings file and checks each one. Read does the
 * parsing and checking and reports what it finds; Get runs Read on its first call and returns that
 * same object from then on, so later edits to the file do not reach its callers.
 */
#include "frontend/dialogs/LinkSettings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/device/SystemBrowser.h"
#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"

namespace qv {

LinkSettings LinkSettings::Read() {
    DataFile file(kSettingsFile);
    nlohmann::json data;
    LinkSettings read;
    const auto walk = [&read](FieldVisitor& v) {
        v("privacyPolicyUrl", read.privacyPolicyUrl);
        v("storeUrl", read.storeUrl);
        v("iconUrl", read.iconUrl);
    };
    if (!file.Read(data) ||
        !file.Load(walk, data, "link settings", {"privacyPolicyUrl", "storeUrl"}, {"comment", "iconUrl"})) {
        file.Report();
        // Some addresses may already be filled in when loading fails, so a fresh, empty object is
        // returned in place of the partial one.
        return {};
    }
    for (auto [name, address] : {std::pair{"privacyPolicyUrl", &read.privacyPolicyUrl},
                                 {"storeUrl", &read.storeUrl},
                                 {"iconUrl", &read.iconUrl}}) {
        // Addresses are judged one by one: a bad one is blanked and the others stay usable.
        if (SystemBrowser::IsOpenableAddress(*address) || (address == &read.iconUrl && address->empty())) continue;
        file.Fail(std::string("link settings: field '") + name + "'", "must be an http(s) address");
        address->clear();
    }
    file.Report();
    return read;
}

const LinkSettings& LinkSettings::Get() {
    static const LinkSettings links = Read();
    return links;
}

}  // namespace qv
