#include "platform/loop/ScriptCommands.h"

#include <map>

namespace qv {
namespace {
std::map<std::string, ScriptCommands::Handler, std::less<>>& Handlers() {
    static std::map<std::string, ScriptCommands::Handler, std::less<>> handlers;
    return handlers;
}
std::map<std::string, ScriptCommands::DumpProvider, std::less<>>& Dumps() {
    static std::map<std::string, ScriptCommands::DumpProvider, std::less<>> dumps;
    return dumps;
}
}  // namespace

void ScriptCommands::Add(std::string name, Handler handler) { Handlers()[std::move(name)] = std::move(handler); }

const ScriptCommands::Handler* ScriptCommands::Find(std::string_view name) {
    const auto found = Handlers().find(name);
    return found != Handlers().end() ? &found->second : nullptr;
}

void ScriptCommands::AddDump(std::string name, DumpProvider provider) { Dumps()[std::move(name)] = std::move(provider); }

const ScriptCommands::DumpProvider* ScriptCommands::FindDump(std::string_view name) {
    const auto found = Dumps().find(name);
    return found != Dumps().end() ? &found->second : nullptr;
}

}  // namespace qv
