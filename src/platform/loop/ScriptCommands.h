#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv {

// What a script command can do to the run that executes it.
class ScriptSession {
public:
    virtual ~ScriptSession() = default;
    // Runs frames for the given simulated seconds (fewer when the run's time limit comes first).
    virtual void Advance(float seconds) = 0;
    // The run report; commands may add their own entries.
    virtual nlohmann::json& report() = 0;
    // The dump of a named provider or of an object by its scene path.
    virtual nlohmann::json Dump(const std::string& name) = 0;
    // The folder the files a script names (screenshots) are written under; empty: the current folder.
    virtual std::filesystem::path OutputFolder() const { return {}; }
};

// The commands a headless script may use. Each layer's registration function adds its own (swipe, click,
// screenshot, ...) and its own named dumps ("dump Modules"), so the runner needs no knowledge of them.
// A name added twice throws RegistrationError naming both owners.
class ScriptCommands {
public:
    // Returns an empty string on success, else what went wrong.
    using Handler = std::function<std::string(ScriptSession&, const std::vector<std::string>& arguments)>;
    using DumpProvider = std::function<nlohmann::json()>;

    static void Add(std::string_view name, std::string_view owner, Handler handler);
    static const Handler* Find(std::string_view name);
    static void AddDump(std::string_view name, std::string_view owner, DumpProvider provider);
    static const DumpProvider* FindDump(std::string_view name);
};

}  // namespace qv
