/*
 * Records the hooks that the engine calls, so a test can compare their order with a list of
 * strings. RecorderBehaviour and RecorderSystem both append to the one journal, which keeps calls
 * to objects and calls to systems in a single sequence. The journal lasts as long as the program,
 * so entries from one test remain until something clears them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/loop/Behaviour.h"
#include "platform/loop/EngineSystem.h"

namespace qv::testing {

// One shared journal of hook calls, so tests can check the order across behaviours and systems.
inline std::vector<std::string>& Journal() {
    // The function is inline, so every source file that includes it shares this same vector.
    static std::vector<std::string> journal;
    return journal;
}

// Writes every hook it receives to the journal as "<tag>.<Hook>".
class RecorderBehaviour final : public Behaviour {
    QV_COMPONENT(RecorderBehaviour)

public:
    // Goes before the hook's name: with the tag "a", Awake is noted as "a.Awake". Two recorders
    // with the same tag cannot be told apart.
    std::string tag = "r";
    int pings = 0;

    void VisitFields(FieldVisitor& v) override {
        v("tag", tag);
        v("pings", pings);
    }
    static OperationTable DeclareOperations() {
        return OperationTable::Of<RecorderBehaviour>({{"Ping", &RecorderBehaviour::Ping}});
    }
    void Ping() {
        ++pings;
        Note("Ping");
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal().push_back(tag + "." + hook); }
};

// Notes the frame's phases under the fixed prefix "system." and ignores the times it is given.
class RecorderSystem final : public EngineSystem {
public:
    void BeginFrame() override { Journal().push_back("system.BeginFrame"); }
    void FixedStep(float) override { Journal().push_back("system.FixedStep"); }
    void Animate(float) override { Journal().push_back("system.Animate"); }
    void Render() override { Journal().push_back("system.Render"); }
};

}  // namespace qv::testing
