/*
 * Carries out the wait and dump commands on the session passed in, checking the arguments first so
 * that a rejected command returns its error text before the session is touched.
 */
#include "platform/loop/SessionScript.h"

#include "platform/loop/SimulatedSeconds.h"
#include "platform/loop/Time.h"

namespace qv {

std::string SessionScript::Wait(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return "wait needs one number of seconds";
    const std::optional<double> seconds = SimulatedSeconds::Parse(arguments[0]);
    if (!seconds) return "wait needs " + SimulatedSeconds::Expected() + ", not '" + arguments[0] + "'";
    session.Advance(static_cast<float>(*seconds));
    return {};
}

std::string SessionScript::Dump(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.empty()) return "dump needs the names of what to dump";
    nlohmann::json entry{{"time", Time::time}, {"frame", Time::frameCount}};
    // A reference into entry, so it is filled in place and must not be used once entry has moved
    // into the report.
    nlohmann::json& items = entry["items"];
    items = nlohmann::json::object();
    for (const std::string& name : arguments) items[name] = session.Dump(name);
    session.report()["dumps"].push_back(std::move(entry));
    return {};
}

}  // namespace qv
