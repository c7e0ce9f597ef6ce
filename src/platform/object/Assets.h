#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace qv {

// Where scene data lives: the root the program sets at start-up, else $QV_ASSETS, else ./assets.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Path(std::string_view relative);

    // Data files are small; anything larger is refused before it is read.
    static constexpr std::uintmax_t kMaxDataFileBytes = 4 << 20;
    // Parses a data file under the root; false with what went wrong ("cannot be read from ...",
    // "is larger than ...", "not valid JSON at ...") in problem.
    static bool ReadJson(std::string_view relative, nlohmann::json& data, std::string& problem);
};

}  // namespace qv
