#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qv {

// Where the game keeps its files: the --data-dir value when given, else $XDG_DATA_HOME/quorvex, else
// $HOME/.local/share/quorvex.
class DataDirectory {
public:
    static constexpr std::string_view kApplicationFolder = "quorvex";

    // The chosen directory, created when missing, or nothing (with the reason logged) when there is none to use.
    static std::optional<std::filesystem::path> Resolve(std::string_view overridePath = {});

private:
    static std::optional<std::filesystem::path> Choose(std::string_view overridePath);
};

}  // namespace qv
