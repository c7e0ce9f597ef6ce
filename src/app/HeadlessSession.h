#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ScriptCommands.h"

namespace qv {

// A run of the game with no window: fixed 60 Hz frames, driven by a script, summed up in a report.
class HeadlessSession final : public ScriptSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessSession(const CommandLine& options);

    // Runs the script (if any) and then up to the --seconds limit; the process exit code.
    int Run(const AutomationScript& script);

    Engine& engine() { return engine_; }
    void Advance(float seconds) override;
    nlohmann::json& report() override { return report_; }
    nlohmann::json Dump(const std::string& name) override;
    bool timeUp() const;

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
