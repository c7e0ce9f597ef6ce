#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "platform/loop/Engine.h"

namespace qv {

// A run of the game with no window: fixed 60 Hz frames, driven by a script, summed up in a report.
class HeadlessSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessSession(const CommandLine& options);

    // Runs the script (if any) and then up to the --seconds limit; the process exit code.
    int Run(const AutomationScript& script);

    Engine& engine() { return engine_; }
    // Runs frames for the given simulated seconds, stopping early at the time limit.
    void Advance(float seconds);
    bool timeUp() const;
    nlohmann::json& report() { return report_; }
    // The dump of a named provider or of an object by its scene path.
    nlohmann::json Dump(const std::string& name) const;

private:
    std::string RunStep(const AutomationScript::Step& step);
    void Tick();
    bool WriteReport() const;

    const CommandLine& options_;
    Engine engine_;
    nlohmann::json report_;
    double tickMillisecondsTotal_ = 0;
    double tickMillisecondsMax_ = 0;
};

}  // namespace qv
