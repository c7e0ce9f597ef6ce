#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace qv {

// `quorvex --remind`: shows the reminder the game scheduled (what the reminder timer runs once the game has
// closed) and ends; 0 when the desktop took it.
class ReminderRun {
public:
    static int Main(const CommandLine& options, const std::filesystem::path& assets);

    // The desktop form of the game's icon resource: the icon picture among the assets.
    static std::string DesktopIcon(const std::string& resource, const std::filesystem::path& assets);
};

}  // namespace qv
