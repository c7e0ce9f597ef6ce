/*
 * Checks a loaded clip and reports its faults in words instead of stopping at the first. Validate
 * tests the length, then each track's keys, then the events, and TimeProblem applies the time
 * rules common to keys and events.
 */
#include "platform/anim/AnimationClip.h"

#include <cmath>
#include <sstream>

#include "platform/loop/Time.h"

namespace qv {
namespace {

// Long enough for any real clip, short enough that float seconds stay exact to well under a frame.
constexpr float kMaxLength = 3600;

bool Finite(Vector3 value) { return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z); }

std::string TrackName(const AnimationTrack& track, std::size_t index) {
    return "track " + std::to_string(index) + " (\"" + track.target + "\" " + track.property() + ")";
}

// A time in [0, length] that does not come before the previous one; the problem in words, or "".
std::string TimeProblem(float time, float previous, bool strictlyAfter, float length) {
    std::ostringstream problem;
    // The finite test is needed first, as comparisons with NaN are false and would let it through.
    if (!std::isfinite(time) || time < 0) problem << "time " << time << " is not a time in the clip";
    else if (time > length + kTimeTolerance) problem << "time " << time << " is beyond the clip's length " << length;
    else if (strictlyAfter ? time <= previous : time < previous)
        problem << "time " << time << (strictlyAfter ? " does not come after " : " comes before ") << "the previous "
                << previous;
    // With nothing written this is "", which callers read as no problem.
    return problem.str();
}

}  // namespace

void AnimationClip::Validate(std::vector<std::string>& problems) const {
    if (!std::isfinite(length) || length < 0 || length > kMaxLength) {
        problems.push_back("length " + std::to_string(length) + " is not between 0 and " + std::to_string(kMaxLength));
        // Stops here because the time checks below measure against the length.
        return;
    }
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const AnimationTrack& track = tracks[t];
        if (track.channel() == TrackChannel::none) {
            problems.push_back(TrackName(track, t) + ": unknown property '" + track.property() + "'");
            // A track with an unknown property gets this one report; its keys are not examined.
            continue;
        }
        if (track.keys.empty()) problems.push_back(TrackName(track, t) + ": has no keys");
        for (std::size_t k = 0; k < track.keys.size(); ++k) {
            const AnimationKey& key = track.keys[k];
            // The -1 lets a first key at time 0 pass the strict order. With times 0, 5, 2, 3 only
            // the key at 2 is reported, since 3 is compared with 2.
            const float previous = k == 0 ? -1.0f : track.keys[k - 1].time;
            std::string problem = TimeProblem(key.time, previous, true, length);
            // Looked at only when the time is sound, so a key adds one problem at most.
            if (problem.empty() && !Finite(key.value)) problem = "value is not finite";
            if (!problem.empty())
                problems.push_back(TrackName(track, t) + ": key " + std::to_string(k) + ": " + problem);
        }
    }
    for (std::size_t e = 0; e < events.size(); ++e) {
        // Events may share a time, unlike keys, so 0 serves as the start and an event at 0 passes.
        const float previous = e == 0 ? 0.0f : events[e - 1].time;
        std::string problem = TimeProblem(events[e].time, previous, false, length);
        if (problem.empty() && events[e].operation.empty()) problem = "names no operation";
        if (!problem.empty()) problems.push_back("event " + std::to_string(e) + ": " + problem);
    }
}

}  // namespace qv
