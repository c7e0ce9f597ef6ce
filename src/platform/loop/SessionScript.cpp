#include "platform/loop/SessionScript.h"

#include "platform/loop/Time.h"

namespace qv {

std::string SessionScript::Wait(ScriptSession& session, const std::vector<std::string>& arguments) {
    float seconds = 0;
    try {
        if (arguments.size() != 1) return "wait needs one number of seconds";
        std::size_t used = 0;
        seconds = std::stof(arguments[0], &used);
        if (used != arguments[0].size() || seconds < 0) return "wait needs a number of seconds >= 0";
    } catch (const std::exception&) {
        return "wait needs a number of seconds, not '" + arguments[0] + "'";
    }
    session.Advance(seconds);
    return {};
}

std::string SessionScript::Dump(ScriptSession& session, const std::vector<std::string>& arguments) {
    if (arguments.empty()) return "dump needs the names of what to dump";
    nlohmann::json entry{{"time", Time::time}, {"frame", Time::frameCount}};
    nlohmann::json& items = entry["items"];
    items = nlohmann::json::object();
    for (const std::string& name : arguments) items[name] = session.Dump(name);
    session.report()["dumps"].push_back(std::move(entry));
    return {};
}

}  // namespace qv
