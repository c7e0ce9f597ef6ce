/*
 * Picks the assets folder from sources in a fixed order. A folder named by option or environment
 * is final: if it fails the test, Find reports it and does not fall back to the others.
 */
#include "app/AssetsLocation.h"

#include <cstdlib>
#include <system_error>

namespace qv {
namespace {

std::filesystem::path InstalledAssets() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // The first parent_path drops the file name and the second its folder: /usr/bin/quorvex gives
    // /usr/share/quorvex/assets.
    return executable.parent_path().parent_path() / "share" / "quorvex" / "assets";
}

std::string EnvironmentAssets() {
    const char* value = std::getenv("QV_ASSETS");
    // getenv returns null for an unset variable, from which no std::string may be built. Unset and
    // empty thus count the same.
    return value != nullptr ? value : "";
}

}  // namespace

bool AssetsLocation::LooksLikeAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload, a missing or unreadable path gives false and does not throw.
    return !folder.empty() && std::filesystem::is_directory(folder / "scenes", error);
}

std::optional<std::filesystem::path> AssetsLocation::Chosen(const std::string& folder, const char* chosenBy,
                                                            std::string& error) {
    if (LooksLikeAssets(folder)) return std::filesystem::path(folder);
    error = std::string(chosenBy) + " " + folder + " is not an assets folder (it has no scenes/ folder)";
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetsLocation::Find(const std::string& given, std::string& error) {
    if (!given.empty()) return Chosen(given, "--assets", error);
    if (const std::string fromEnvironment = EnvironmentAssets(); !fromEnvironment.empty()) {
        return Chosen(fromEnvironment, "QV_ASSETS", error);
    }
    const std::filesystem::path candidates[] = {InstalledAssets(), QV_SOURCE_ASSETS};
    std::string searched;
    for (const std::filesystem::path& candidate : candidates) {
        if (LooksLikeAssets(candidate)) return candidate;
        // InstalledAssets is empty when the link could not be read, and is then left out of the
        // message.
        if (!candidate.empty()) searched += (searched.empty() ? "" : ", ") + candidate.string();
    }
    error = "no assets found (looked in " + searched + "); pass --assets DIR";
    return std::nullopt;
}

}  // namespace qv
