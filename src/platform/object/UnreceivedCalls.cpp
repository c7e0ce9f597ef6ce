/*
 * Decides whether a by-name call that reached nobody is on the allowed list. IsListed takes the
 * entries from Current, which reads and parses the settings file and keeps the result in function
 * statics until the assets' root changes, then tries each with Matches until one fits. Problems in
 * the file are logged at that read, not at each lookup, and the entries that parsed well still
 * count.
 */
#include "platform/object/UnreceivedCalls.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace qv {

namespace {

bool ReadText(const nlohmann::json& entry, const char* key, std::string& text) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) return false;
    text = found->get<std::string>();
    return true;
}

}  // namespace

std::vector<UnreceivedCalls::Entry> UnreceivedCalls::Parse(const nlohmann::json& data,
                                                           std::vector<std::string>& errors) {
    std::vector<Entry> entries;
    const auto allowed = data.find("allowed");
    // On data that is not an object, find gives end() rather than throwing, so looking up the key
    // before this test is harmless.
    if (!data.is_object() || allowed == data.end() || !allowed->is_array()) {
        errors.push_back(std::string(kSettingsFile) + ": needs an \"allowed\" list");
        return entries;
    }
    for (std::size_t i = 0; i < allowed->size(); ++i) {
        const nlohmann::json& item = (*allowed)[i];
        Entry entry;
        if (!item.is_object() || !ReadText(item, "object", entry.object) ||
            !ReadText(item, "operation", entry.operation) || !ReadText(item, "reason", entry.reason)) {
            errors.push_back(std::string(kSettingsFile) + ": entry " + std::to_string(i) +
                             " needs a non-empty \"object\", \"operation\" and \"reason\"");
            continue;
        }
        // Without a scene the entry holds in any scene. One that is present but empty is refused,
        // since it would otherwise widen the entry to every scene unnoticed.
        if (item.contains("scene") && !ReadText(item, "scene", entry.scene)) {
            errors.push_back(std::string(kSettingsFile) + ": entry " + std::to_string(i) +
                             " has an empty or non-text \"scene\"");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool UnreceivedCalls::Matches(const Entry& entry, const GameObject& target, std::string_view operation) {
    if (entry.operation != operation) return false;
    if (!entry.scene.empty() && (target.scene() == nullptr || target.scene()->name() != entry.scene)) return false;
    const std::string path = target.Path();
    if (path == entry.object) return true;
    // The tail must start right after a '/': "Box" fits "Menu/Box", where index 8 - 3 - 1 = 4 is
    // the slash, but not "Menu/RedBox". The size test comes first so that the index cannot wrap
    // below zero.
    return path.size() > entry.object.size() && path.ends_with(entry.object) &&
           path[path.size() - entry.object.size() - 1] == '/';
}

bool UnreceivedCalls::IsListed(const GameObject& target, std::string_view operation) {
    const std::vector<Entry>& entries = Current();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return Matches(entry, target, operation); });
}

const std::vector<UnreceivedCalls::Entry>& UnreceivedCalls::Current() {
    static std::optional<std::filesystem::path> readFrom;
    static std::vector<Entry> entries;
    if (readFrom == Assets::Root()) return entries;
    // Set before the read, so a read that fails is logged once for this root and leaves the list
    // empty, instead of being tried again at each call.
    readFrom = Assets::Root();
    entries.clear();
    nlohmann::json data;
    std::string problem;
    if (!Assets::ReadJson(kSettingsFile, data, problem)) {
        Log::Error("calls allowed to reach nobody: " + problem);
        return entries;
    }
    std::vector<std::string> errors;
    entries = Parse(data, errors);
    for (const std::string& error : errors) Log::Error(error);
    return entries;
}

}  // namespace qv
