/*
 * Keeps script commands and named dumps in two separate registries, so a command and a dump may
 * share a name; adding and finding both go through the two accessors below.
 */
#include "platform/loop/ScriptCommands.h"

#include "platform/object/NamedRegistry.h"

namespace qv {
namespace {
NamedRegistry<ScriptCommands::Handler>& Handlers() {
    // Built on the first call, so a registration made during static initialisation still finds a
    // constructed registry.
    static NamedRegistry<ScriptCommands::Handler> handlers("script command");
    return handlers;
}
NamedRegistry<ScriptCommands::DumpProvider>& Dumps() {
    static NamedRegistry<ScriptCommands::DumpProvider> dumps("dump");
    return dumps;
}
}  // namespace

void ScriptCommands::Add(std::string_view name, std::string_view owner, Handler handler) {
    Handlers().Add(name, owner, std::move(handler));
}

const ScriptCommands::Handler* ScriptCommands::Find(std::string_view name) { return Handlers().Find(name); }

void ScriptCommands::AddDump(std::string_view name, std::string_view owner, DumpProvider provider) {
    Dumps().Add(name, owner, std::move(provider));
}

const ScriptCommands::DumpProvider* ScriptCommands::FindDump(std::string_view name) { return Dumps().Find(name); }

}  // namespace qv
