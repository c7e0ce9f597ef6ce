/*
 * Turns a clip's JSON into an AnimationClip, or into nothing with the faults added to errors. Load
 * parses the file and hands the data to Build, which runs ClipReader over it and validates the
 * clip only when reading raised no fault. ClipReader carries on past many faults so that one run
 * can report several, which may leave a half-filled clip behind. Build's checks of the reader keep
 * such a clip from being returned.
 */
#include "platform/anim/ClipData.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationJson.h"
#include "platform/object/JsonReader.h"

namespace qv {
namespace {

using nlohmann::json;
using Presence = AnimationJson::Presence;

constexpr std::size_t kMaxTracks = 256;
constexpr std::size_t kMaxKeys = 10000;
constexpr std::size_t kMaxEvents = 256;

class ClipReader {
public:
    ClipReader(AnimationJson& reader, std::string where) : reader_(reader), where_(std::move(where)) {}

    void ReadClip(const json& data, AnimationClip& clip) {
        if (!reader_.ExpectObject(data, where_, {"length", "wrapMode", "tracks", "events"})) return;
        std::string wrap = "once";
        // An absent key leaves wrap at "once", which passes. A wrong word is reported and then
        // treated as once below, so that reading can go on to the tracks.
        if (reader_.Text(data, "wrapMode", where_, wrap) && wrap != "once" && wrap != "loop") {
            reader_.Fail(where_ + ": 'wrapMode'", "expected \"once\" or \"loop\", got \"" + wrap + "\"");
        }
        clip.wrapMode = wrap == "loop" ? WrapMode::loop : WrapMode::once;
        if (const json* tracks = reader_.Array(data, "tracks", where_, kMaxTracks)) {
            clip.tracks.resize(tracks->size());
            for (std::size_t t = 0; t < tracks->size(); ++t) ReadTrack((*tracks)[t], t, clip.tracks[t]);
        }
        if (const json* events = reader_.Array(data, "events", where_, kMaxEvents)) {
            clip.events.resize(events->size());
            for (std::size_t e = 0; e < events->size(); ++e) ReadEvent((*events)[e], e, clip.events[e]);
        }
        // Has to follow the tracks and events, whose times it looks through. A "length" in the
        // data then replaces the result: keys up to 0.2 and an event at 0.3 give 0.3 unless the
        // data says otherwise.
        clip.length = LastTime(clip);
        reader_.Number(data, "length", where_, clip.length);
    }

private:
    void ReadTrack(const json& data, std::size_t index, AnimationTrack& track) {
        std::string where = where_ + ": track " + std::to_string(index);
        if (!reader_.ExpectObject(data, where, {"target", "property", "interpolation", "keys"})) return;
        std::string property;
        reader_.Text(data, "target", where, track.target);
        // Without a property the shape of the key values is unknown, so the rest of the track is
        // not read.
        if (!reader_.Text(data, "property", where, property, Presence::required)) return;
        where += " (\"" + track.target + "\" " + property + ")";
        // The property is set before the keys are read because vectorValued() decides below
        // whether each value must be a vector or a number.
        if (!track.SetProperty(property)) {
            reader_.Fail(where, "unknown property '" + property + "'");
            return;
        }
        std::string interpolation = "linear";
        if (reader_.Text(data, "interpolation", where, interpolation) && interpolation != "linear" &&
            interpolation != "step") {
            reader_.Fail(where + ": 'interpolation'", "expected \"linear\" or \"step\", got \"" + interpolation + "\"");
        }
        track.interpolation = interpolation == "step" ? Interpolation::step : Interpolation::linear;
        const json* keys = reader_.Array(data, "keys", where, kMaxKeys, Presence::required);
        if (keys == nullptr) return;
        track.keys.resize(keys->size());
        for (std::size_t k = 0; k < keys->size(); ++k) {
            const std::string at = where + ": key " + std::to_string(k);
            const json& key = (*keys)[k];
            // A key of the wrong form is skipped but the ones after it are still read, so their
            // faults are reported in the same run.
            if (!reader_.ExpectObject(key, at, {"time", "value"})) continue;
            reader_.Number(key, "time", at, track.keys[k].time, Presence::required);
            // Value takes the element itself, not its parent and a name, so presence is tested
            // here. Indexing a const json object with an absent key is not allowed.
            if (key.contains("value")) reader_.Value(key["value"], at, track.vectorValued(), track.keys[k].value);
            else reader_.Fail(at, "'value' is missing");
        }
    }

    void ReadEvent(const json& data, std::size_t index, AnimationEvent& event) {
        const std::string where = where_ + ": event " + std::to_string(index);
        if (!reader_.ExpectObject(data, where, {"time", "operation"})) return;
        reader_.Number(data, "time", where, event.time, Presence::required);
        reader_.Text(data, "operation", where, event.operation, Presence::required);
    }

    // The latest key or event, searched in full so that keys out of order are reported as such.
    static float LastTime(const AnimationClip& clip) {
        // Starting from 0 gives a clip without keys or events a length of 0, and a negative time
        // cannot pull the result below that.
        float last = 0;
        for (const AnimationEvent& event : clip.events) last = std::max(last, event.time);
        for (const AnimationTrack& track : clip.tracks) {
            for (const AnimationKey& key : track.keys) last = std::max(last, key.time);
        }
        return last;
    }

    AnimationJson& reader_;
    std::string where_;
};

}  // namespace

std::optional<AnimationClip> ClipData::Load(const std::string& name, std::vector<std::string>& errors) {
    json data;
    AnimationJson reader(FileOf(name), errors);
    if (!reader.Read(data)) return std::nullopt;
    // Build makes its own reader over the same errors list, so faults from both stages end up
    // together.
    return Build(data, FileOf(name), name, errors);
}

std::optional<AnimationClip> ClipData::Build(const json& data, const std::string& file, const std::string& name,
                                             std::vector<std::string>& errors) {
    AnimationJson reader(file, errors);
    AnimationClip clip;
    clip.name = name;
    const std::string where = "clip '" + name + "'";
    const auto read = [&] { ClipReader(reader, where).ReadClip(data, clip); };
    // The read runs inside FaultOf, and a fault it returns is reported against the clip as a
    // whole.
    if (const std::optional<std::string> fault = JsonReader::FaultOf(read)) reader.Fail(where, *fault);
    // Leaves before Validate, which would otherwise judge values that a failed read never filled
    // in.
    if (reader.failed()) return std::nullopt;
    std::vector<std::string> problems;
    clip.Validate(problems);
    // Each problem goes through Fail to gain the clip's name and to mark the reader as failed,
    // which the last check depends on.
    for (const std::string& problem : problems) reader.Fail(where, problem);
    if (reader.failed()) return std::nullopt;
    return clip;
}

}  // namespace qv
