#include "app/HeadlessSession.h"

#include <chrono>
#include <fstream>

#include "platform/loop/ScriptCommands.h"
#include "platform/device/Log.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/StateDump.h"

namespace qv {

HeadlessSession::HeadlessSession(const CommandLine& options) : options_(options) {
    report_ = {{"seed", options.seed}, {"scene", options.scene}, {"dumps", nlohmann::json::array()},
               {"errors", nlohmann::json::array()}};
}

bool HeadlessSession::timeUp() const { return options_.seconds > 0 && Time::unscaledTime + 1e-4f >= options_.seconds; }

void HeadlessSession::Tick() {
    const auto started = std::chrono::steady_clock::now();
    engine_.Tick(kFrameSeconds);
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    tickMillisecondsTotal_ += milliseconds;
    tickMillisecondsMax_ = std::max(tickMillisecondsMax_, milliseconds);
}

void HeadlessSession::Advance(float seconds) {
    const double until = Time::unscaledTimeExact + seconds;
    while (Time::unscaledTimeExact + 1e-6 < until && !timeUp()) Tick();
}

nlohmann::json HeadlessSession::Dump(const std::string& name) {
    if (const ScriptCommands::DumpProvider* provider = ScriptCommands::FindDump(name)) return (*provider)();
    for (Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()}) {
        if (GameObject* object = scene->FindByPath(name)) return StateDump::Object(*object);
    }
    return {{"missing", true}};
}

std::string HeadlessSession::RunStep(const AutomationScript::Step& step) {
    const ScriptCommands::Handler* handler = ScriptCommands::Find(step.command);
    if (handler == nullptr) return "unknown command '" + step.command + "'";
    return (*handler)(*this, step.arguments);
}

int HeadlessSession::Run(const AutomationScript& script) {
    int exitCode = 0;
    for (const AutomationScript::Step& step : script.steps()) {
        if (timeUp()) break;
        if (const std::string error = RunStep(step); !error.empty()) {
            const std::string message = "script line " + std::to_string(step.line) + ": " + error;
            Log::Error(message);
            report_["errors"].push_back(message);
            exitCode = 2;
            break;
        }
    }
    if (exitCode == 0 && options_.seconds > 0) Advance(options_.seconds);
    report_["frames"] = Time::frameCount;
    report_["seconds"] = Time::unscaledTime;
    report_["tick"] = {{"meanMs", Time::frameCount > 0 ? tickMillisecondsTotal_ / static_cast<double>(Time::frameCount) : 0.0},
                       {"maxMs", tickMillisecondsMax_}};
    if (!WriteReport()) exitCode = exitCode == 0 ? 1 : exitCode;
    return exitCode;
}

bool HeadlessSession::WriteReport() const {
    if (options_.reportFile.empty()) return true;
    std::ofstream stream(options_.reportFile);
    stream << report_.dump(2) << '\n';
    if (!stream) {
        Log::Error("cannot write the report to '" + options_.reportFile + "'");
        return false;
    }
    return true;
}

}  // namespace qv
