/*
 * MoveAside finds an unused name beside the file, renames the file to it, then renames the side
 * files to that name plus their own suffix, so they still match the moved database. Failing to
 * move the main file ends the work with the side files untouched, while failing to move a side
 * file only logs a warning.
 */
#include "platform/store/FileQuarantine.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/device/Log.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, 3> kSideFileSuffixes = {"-journal", "-wal", "-shm"};
constexpr int kMaxNameAttempts = 100;

// Zero padding keeps the width fixed, so names sort by time: 5 March 2024, 07:08:09 gives
// "20240305-070809".
std::string TimeStamp(const DateTime& now) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text.data();
}

// Looks at the path itself, not at a link's target, so a dangling symbolic link also counts as
// taken.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::filesystem::path> FreeName(const std::filesystem::path& file, const DateTime& now) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp(now);
    // The first attempt uses the bare time stamp, the second adds "-2", and the last tries "-100"
    // before giving up.
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::filesystem::path candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // The name must be free because a POSIX rename silently replaces an existing file.
        if (!Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FileQuarantine::MoveAside(const std::filesystem::path& file, const DateTime& now) {
    std::optional<std::filesystem::path> target = FreeName(file, now);
    if (!target) {
        Log::Error("store: no free name to move " + file.string() + " aside");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::rename(file, *target, error);
    if (error) {
        Log::Error("store: cannot move " + file.string() + " to " + target->string() + ": " + error.message());
        return std::nullopt;
    }
    for (const std::string_view suffix : kSideFileSuffixes) {
        const std::string side = file.string() + std::string(suffix);
        if (!Exists(side)) continue;
        std::filesystem::rename(side, target->string() + std::string(suffix), error);
        if (error) Log::Warning("store: cannot move " + side + " aside: " + error.message());
    }
    return target;
}

}  // namespace qv
