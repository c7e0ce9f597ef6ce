/*
 * Picks the folder for the application's data and makes sure it exists. Choose only decides, in
 * the order override, XDG_DATA_HOME, HOME; Resolve then creates the folder and returns nullopt,
 * with a logged reason, when it cannot be used.
 */
#include "platform/store/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/device/Log.h"

namespace qv {
namespace {

// An unset variable gives an empty path, which is not absolute and so fails both callers' tests.
std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path{} : std::filesystem::path{value};
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory::Choose(std::string_view overridePath) {
    // Taken as given, even when relative; Resolve makes it absolute.
    if (!overridePath.empty()) return std::filesystem::path(overridePath);
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    if (const std::filesystem::path xdg = EnvironmentPath("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / kApplicationFolder;
    }
    if (const std::filesystem::path home = EnvironmentPath("HOME"); !home.empty()) {
        return home / ".local" / "share" / kApplicationFolder;
    }
    Log::Error("data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    return std::nullopt;
}

std::optional<std::filesystem::path> DataDirectory::Resolve(std::string_view overridePath) {
    const std::optional<std::filesystem::path> chosen = Choose(overridePath);
    if (!chosen) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(*chosen, error);
    // Catches a path that exists as something other than a folder when creation reported no error.
    if (!error && !std::filesystem::is_directory(*chosen, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        Log::Error("data directory: cannot use " + chosen->string() + ": " + error.message());
        return std::nullopt;
    }
    const std::filesystem::path absolute = std::filesystem::absolute(*chosen, error);
    // The folder is usable by now, so failing to make its path absolute is no reason to give it
    // up.
    return error ? *chosen : absolute;
}

}  // namespace qv
