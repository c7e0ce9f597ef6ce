#pragma once

#include <filesystem>
#include <string_view>

namespace qv {

// Where scene data lives: the --assets folder, else $QV_ASSETS, else ./assets.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(std::string_view relative);
};

}  // namespace qv
