/*
 * Turns a character set's JSON file into clips in the AnimationLibrary and a list of fields with
 * the clip names they play. Register checks the set's name, reads the file, adds the clips, then
 * resolves the fields against the same clips object. The reader, the clip builder and the library
 * all get one shared errors list; a single entry in it makes the result empty, so a caller never
 * gets a partial field list.
 */
#include "content/characters/CharacterClips.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationJson.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipData.h"
#include "platform/device/Log.h"
#include "platform/object/Assets.h"

namespace qv {

namespace {

constexpr std::size_t kMaxFields = 256;
constexpr std::size_t kMaxClipsPerField = 16;

// The field list, its clip names given the prefix; faults go to the reader.
CharacterClips::FieldClips ReadFields(AnimationJson& reader, const nlohmann::json& data, const std::string& prefix,
                                      const nlohmann::json& clips) {
    CharacterClips::FieldClips fields;
    const nlohmann::json* list = reader.Array(data, "fields", "fields", kMaxFields, AnimationJson::Presence::required);
    if (list == nullptr) return fields;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "fields[" + std::to_string(i) + "]";
        // The order matters: the type and size are settled before entry[0] and entry[1] are
        // touched, since indexing a const JSON array past its end is undefined. An entry with no
        // clips, or with 17, is refused whole.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_array() ||
            entry[1].empty() || entry[1].size() > kMaxClipsPerField) {
            reader.Fail(where, "expected [\"field\", [\"clip\", ...]]");
            continue;
        }
        std::vector<std::string> names;
        for (const nlohmann::json& clip : entry[1]) {
            // The type is tested first because get<std::string> throws on any other type. When
            // clips is not an object, contains is false and every name is reported.
            if (!clip.is_string() || !clips.contains(clip.get<std::string>())) {
                reader.Fail(where, "names a clip the set does not hold: " + clip.dump());
                continue;
            }
            // Must build the same name as RegisterClips: prefix "Guard" and clip "run" give
            // "Guard_run" in both.
            names.push_back(prefix + "_" + clip.get<std::string>());
        }
        fields.emplace_back(entry[0].get<std::string>(), std::move(names));
    }
    return fields;
}

bool RegisterClips(AnimationJson& reader, const std::string& file, const nlohmann::json& clips,
                   const std::string& prefix, std::vector<std::string>& errors) {
    if (!clips.is_object() || clips.empty()) {
        reader.Fail("clips", "expected an object of clips by name");
        return false;
    }
    bool sound = true;
    for (const auto& [name, data] : clips.items()) {
        std::string clipName = prefix;
        clipName.append("_").append(name);
        std::optional<AnimationClip> clip = ClipData::Build(data, file, clipName, errors);
        // The earlier result stands last in the chain, so after a bad clip the later ones are
        // still built and added, and their faults are gathered too.
        sound = clip.has_value() && AnimationLibrary::AddClip(std::move(*clip), errors) && sound;
    }
    return sound;
}

// Letters, digits, '_' and '-' alone: without '/' or '.', a set name cannot lead to another
// directory. The cast is needed because isalnum is undefined for negative char values.
bool IsPlainName(std::string_view set) {
    return !set.empty() && std::all_of(set.begin(), set.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

}  // namespace

bool CharacterClips::Exists(std::string_view set) {
    std::error_code error;
    // The error_code overload makes a failed file query count as false instead of throwing.
    return IsPlainName(set) && std::filesystem::is_regular_file(Assets::Path(FileOf(set)), error);
}

CharacterClips::FieldClips CharacterClips::Register(std::string_view set, const std::string& prefix) {
    if (!IsPlainName(set)) {
        Log::Error("character clips: the set '" + std::string(set) + "' is not a plain name");
        return {};
    }
    const std::string file = FileOf(set);
    std::vector<std::string> errors;
    AnimationJson reader(file, errors);
    nlohmann::json data;
    FieldClips fields;
    if (reader.Read(data) && reader.ExpectObject(data, "", {"fields", "clips"})) {
        // A missing "clips" becomes a null value, which RegisterClips then reports as not being an
        // object.
        const nlohmann::json& clips = data.contains("clips") ? data["clips"] : nlohmann::json();
        const bool registered = RegisterClips(reader, file, clips, prefix, errors);
        // Read even when registering failed, so one run logs the faults of both parts.
        fields = ReadFields(reader, data, prefix, clips);
        if (!registered) fields.clear();
    }
    if (errors.empty()) return fields;
    for (const std::string& error : errors) Log::Error("character clips: " + error);
    return {};
}

}  // namespace qv
