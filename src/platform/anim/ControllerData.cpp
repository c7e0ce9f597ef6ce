/*
 * Builds an AnimatorController from JSON, or returns nothing and adds the faults to errors. Load
 * parses the file; Build runs ControllerReader over the data and returns the controller only when
 * no fault was raised. States are read before the default state and the transitions, because both
 * name states and are stored as indices into that list. Triggers have no list of their own in the
 * data: they are gathered from the transitions that name them.
 */
#include "platform/anim/ControllerData.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationJson.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/object/JsonReader.h"

namespace qv {
namespace {

using nlohmann::json;
using Presence = AnimationJson::Presence;

constexpr std::size_t kMaxStates = 256;
constexpr std::size_t kMaxTransitions = 1024;

class ControllerReader {
public:
    ControllerReader(AnimationJson& reader, std::string where) : reader_(reader), where_(std::move(where)) {}

    void ReadController(const json& data, AnimatorController& controller) {
        if (!reader_.ExpectObject(data, where_, {"defaultState", "states", "transitions"})) return;
        const json* states = reader_.Array(data, "states", where_, kMaxStates, Presence::required);
        if (states == nullptr) return;
        // Reading goes on after this fault, so the transitions are still checked, though any state
        // they name will be reported as unknown.
        if (states->empty()) reader_.Fail(where_ + ": 'states'", "needs at least one state");
        controller.states.resize(states->size());
        for (std::size_t s = 0; s < states->size(); ++s) ReadState((*states)[s], s, controller);
        std::string defaultState;
        if (data.contains("defaultState") && reader_.Text(data, "defaultState", where_, defaultState)) {
            // An unknown name gives a negative index, already reported by StateIndex; max turns it
            // into 0. Without the key the controller keeps its own default.
            controller.defaultState = std::max(0, StateIndex(controller, defaultState, where_ + ": 'defaultState'"));
        }
        if (const json* transitions = reader_.Array(data, "transitions", where_, kMaxTransitions)) {
            controller.transitions.resize(transitions->size());
            for (std::size_t t = 0; t < transitions->size(); ++t) ReadTransition((*transitions)[t], t, controller);
        }
    }

private:
    void ReadState(const json& data, std::size_t index, AnimatorController& controller) {
        AnimatorStateData& state = controller.states[index];
        std::string where = where_ + ": state " + std::to_string(index);
        if (!reader_.ExpectObject(data, where, {"name", "clip", "speed"})) return;
        if (!reader_.Text(data, "name", where, state.name, Presence::required)) return;
        where = where_ + ": state '" + state.name + "'";
        // The any-state name is barred because a transition's "from" could not tell such a state
        // from the wildcard.
        if (state.name.empty() || state.name == ControllerData::kAnyState)
            reader_.Fail(where, "is not a usable state name");
        // Counts on FindState giving the first match: with Idle, Run, Idle the third state finds 0
        // instead of its own index 2.
        if (controller.FindState(state.name) != static_cast<int>(index)) reader_.Fail(where, "is listed twice");
        reader_.Number(data, "speed", where, state.speed);
        std::string clip;
        // The condition also stores the clip in the state, and a null result is the fault. A state
        // without the key is allowed and gets no clip.
        if (data.contains("clip") && reader_.Text(data, "clip", where, clip) &&
            !(state.clip = AnimationLibrary::Clip(clip))) {
            reader_.Fail(where, "clip '" + clip + "' is missing or broken");
        }
    }

    void ReadTransition(const json& data, std::size_t index, AnimatorController& controller) {
        AnimatorTransitionData& transition = controller.transitions[index];
        const std::string where = where_ + ": transition " + std::to_string(index);
        if (!reader_.ExpectObject(data, where, {"from", "to", "trigger", "exitTime", "duration"})) return;
        std::string from;
        std::string to;
        std::string trigger;
        // The first field that fails ends this transition, so the fields after it are not checked.
        // The following transitions are still read.
        if (!reader_.Text(data, "from", where, from, Presence::required) ||
            !reader_.Text(data, "to", where, to, Presence::required) ||
            !reader_.Text(data, "trigger", where, trigger) ||
            !reader_.Number(data, "exitTime", where, transition.exitTime) ||
            !reader_.Number(data, "duration", where, transition.duration)) {
            return;
        }
        const bool anyState = from == ControllerData::kAnyState;
        // The wildcard is tested first, since looking it up as a state name would report it as
        // unknown.
        transition.from =
            anyState ? AnimatorTransitionData::kAnyState : StateIndex(controller, from, where + ": 'from'");
        transition.to = StateIndex(controller, to, where + ": 'to'");
        if (!trigger.empty()) transition.trigger = TriggerIndex(controller, trigger);
        // What counts is that the key is there, not its value, so an exitTime of 0 is a condition
        // like any other.
        const bool hasExit = data.contains("exitTime");
        if (hasExit && transition.exitTime < 0) reader_.Fail(where + ": 'exitTime'", "must not be negative");
        if (transition.duration < 0) reader_.Fail(where + ": 'duration'", "must not be negative");
        // A wildcard transition can be set off only by a trigger; one from a named state may use a
        // trigger, an exit time or both.
        if (anyState && (trigger.empty() || hasExit))
            reader_.Fail(where, "a transition from any state needs a trigger and no exit time");
        if (!anyState && trigger.empty() && !hasExit) reader_.Fail(where, "needs a trigger, an exit time or both");
    }

    // Reports an unknown name and still returns the negative index. Callers may store it, because
    // the fault already keeps the controller from being returned.
    int StateIndex(const AnimatorController& controller, const std::string& name, const std::string& where) {
        const int index = controller.FindState(name);
        if (index < 0) reader_.Fail(where, "no state '" + name + "'");
        return index;
    }

    // The first use of a name appends it, so indices handed out earlier stay right. Transitions
    // naming Jump, Hit and Jump get 0, 1 and 0 from an empty list.
    static int TriggerIndex(AnimatorController& controller, const std::string& name) {
        if (controller.FindTrigger(name) < 0) controller.triggers.push_back(name);
        return controller.FindTrigger(name);
    }

    AnimationJson& reader_;
    std::string where_;
};

}  // namespace

std::optional<AnimatorController> ControllerData::Load(const std::string& name, std::vector<std::string>& errors) {
    json data;
    AnimationJson reader(FileOf(name), errors);
    if (!reader.Read(data)) return std::nullopt;
    // Build takes the same errors list but makes a reader of its own, so its result depends only
    // on faults found in the parsed data.
    return Build(data, FileOf(name), name, errors);
}

std::optional<AnimatorController> ControllerData::Build(const json& data, const std::string& file,
                                                        const std::string& name, std::vector<std::string>& errors) {
    AnimationJson reader(file, errors);
    AnimatorController controller;
    controller.name = name;
    const std::string where = "controller '" + name + "'";
    const auto read = [&] { ControllerReader(reader, where).ReadController(data, controller); };
    // A fault returned from the read is reported under the controller's name and makes the check
    // below fail, so a partly read controller is dropped.
    if (const std::optional<std::string> fault = JsonReader::FaultOf(read)) reader.Fail(where, *fault);
    if (reader.failed()) return std::nullopt;
    return controller;
}

}  // namespace qv
