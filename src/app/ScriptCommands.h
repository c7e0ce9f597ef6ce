#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv {

class HeadlessSession;

// The commands a headless script may use. Subsystems add their own (swipe, click, screenshot, ...)
// and their own named dumps ("dump Modules"), so the runner needs no knowledge of them.
class ScriptCommands {
public:
    // Returns an empty string on success, else what went wrong.
    using Handler = std::function<std::string(HeadlessSession&, const std::vector<std::string>& arguments)>;
    using DumpProvider = std::function<nlohmann::json()>;

    static void Add(std::string name, Handler handler);
    static const Handler* Find(std::string_view name);
    static void AddDump(std::string name, DumpProvider provider);
    static const DumpProvider* FindDump(std::string_view name);
};

}  // namespace qv
