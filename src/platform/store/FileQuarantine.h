#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/DateTime.h"

namespace qv {

// Moves a damaged file out of the way without losing it, so that a fresh one can take its place.
class FileQuarantine {
public:
    // Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3"... when taken), together with its
    // SQLite side files ("-journal", "-wal", "-shm"), so a fresh database never picks up a stale journal.
    // Returns the new path of the file, or nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const DateTime& now);
};

}  // namespace qv
