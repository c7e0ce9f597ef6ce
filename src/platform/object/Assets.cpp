/*
 * Resolves data files against one process-wide root and parses them as JSON. All methods share the
 * path in RootStorage, so a call to SetRoot affects later lookups and shows through references
 * Root returned earlier.
 */
#include "platform/object/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/object/JsonReader.h"

namespace qv {
namespace {
std::filesystem::path& RootStorage() {
    // Set on first use; a QV_ASSETS that is set but empty counts as unset.
    static std::filesystem::path root = [] {
        const char* fromEnvironment = std::getenv("QV_ASSETS");
        return std::filesystem::path(fromEnvironment != nullptr && *fromEnvironment ? fromEnvironment : "assets");
    }();
    return root;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) { RootStorage() = std::move(root); }

const std::filesystem::path& Assets::Root() { return RootStorage(); }

std::filesystem::path Assets::Path(std::string_view relative) { return RootStorage() / relative; }

bool Assets::ReadJson(std::string_view relative, nlohmann::json& data, std::string& problem) {
    const std::filesystem::path path = Path(relative);
    std::error_code error;
    // The error_code overload turns a missing file into a problem text instead of an exception.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        problem = "cannot be read from " + path.string();
        return false;
    }
    // A file of exactly 4194304 bytes still passes.
    if (size > kMaxDataFileBytes) {
        problem = "is larger than " + std::to_string(kMaxDataFileBytes) + " bytes";
        return false;
    }
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return JsonReader::Parse(text.str(), data, problem);
}

}  // namespace qv
