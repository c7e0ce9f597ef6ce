#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qv {

class GameObject;

// The calls by name (messages, animation events) that may reach no behaviour, each with the reason, read
// from settings/unreceived-calls.json of the assets. Any other call that reaches nobody is logged as an
// error by its sender, so a run that makes one fails.
class UnreceivedCalls {
public:
    static constexpr std::string_view kSettingsFile = "settings/unreceived-calls.json";

    struct Entry {
        std::string scene;   // empty: any scene
        std::string object;  // a name, or the end of a path ("Dialogs/MissionsBox")
        std::string operation;
        std::string reason;
    };

    // Whether a call of operation that reached nothing on target is listed. The list is read on first use
    // and again whenever the assets' root has changed since.
    static bool IsListed(const GameObject& target, std::string_view operation);

    // The entries of a parsed list; a malformed entry is named in errors and left out.
    static std::vector<Entry> Parse(const nlohmann::json& data, std::vector<std::string>& errors);
    static bool Matches(const Entry& entry, const GameObject& target, std::string_view operation);

private:
    static const std::vector<Entry>& Current();
};

}  // namespace qv
