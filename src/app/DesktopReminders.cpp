/*
 * Sets up the systemd reminders and installs them for LocalNotifications, or returns early and
 * installs nothing.
 */
#include "app/DesktopReminders.h"

#include <filesystem>
#include <system_error>

#include "platform/device/Log.h"
#include "platform/store/DataDirectory.h"

namespace qv {

DesktopReminders::DesktopReminders(const std::string& dataDir) {
    // There is one reminder timer per player, and it reads the player's own store.
    if (!dataDir.empty()) {
        Log::Info("reminders: a game on --data-dir keeps its reminder in memory; the player's timer is left as it is");
        return;
    }
    const std::optional<std::filesystem::path> units = SystemdReminders::DefaultUnitsDir();
    const std::optional<std::filesystem::path> data = DataDirectory::Resolve();
    std::error_code error;
    // The link leads to the running program's own file, which the timer has to start later.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!units || !data || error) {
        Log::Warning(
            "reminders: no folder for the reminder timers; no reminder will be shown while the game is closed");
        return;
    }
    // Built inside the member, since LocalNotifications is given its address and this object must
    // outlive that use.
    reminders_.emplace(SystemdReminders::Setup{.unitsDir = *units, .executable = executable, .dataDir = *data});
    LocalNotifications::Install(&*reminders_);
}

DesktopReminders::~DesktopReminders() {
    // Only an instance that installed its reminders takes them out again.
    if (reminders_) LocalNotifications::Install(nullptr);
}

}  // namespace qv
