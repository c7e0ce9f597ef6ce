#pragma once

#include <optional>
#include <string>

#include "platform/notifications/SystemdReminders.h"

namespace qv {

// The reminders of a game played on the desktop: systemd user timers that run this program's --remind
// mode on the player's data folder. Installed while it lives; a game on another data folder (--data-dir),
// or without a units folder or a data folder, keeps its reminder in memory, and the log says why.
class DesktopReminders {
public:
    explicit DesktopReminders(const std::string& dataDir);
    ~DesktopReminders();
    DesktopReminders(const DesktopReminders&) = delete;
    DesktopReminders& operator=(const DesktopReminders&) = delete;

private:
    std::optional<SystemdReminders> reminders_;
};

}  // namespace qv
