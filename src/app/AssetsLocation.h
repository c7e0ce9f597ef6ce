#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

// Finds the game's assets wherever the program is started from: the --assets folder when given, else
// $QV_ASSETS, else the installed copy beside the program (<exe>/../share/quorvex/assets), else the source
// tree the program was built from.
class AssetsLocation {
public:
    // The assets folder, or nothing (error lists where it looked) when there is none.
    static std::optional<std::filesystem::path> Find(const std::string& given, std::string& error);

private:
    static bool LooksLikeAssets(const std::filesystem::path& folder);
    // folder when it holds assets; else nothing, and error names what chose it.
    static std::optional<std::filesystem::path> Chosen(const std::string& folder, const char* chosenBy,
                                                       std::string& error);
};

}  // namespace qv
