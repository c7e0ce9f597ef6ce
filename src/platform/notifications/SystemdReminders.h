#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/CommandRunner.h"
#include "platform/notifications/LocalNotifications.h"

namespace qv {

// Notifications shown while the game is closed: each is a systemd user timer (UserTimerUnits) under
// unitsDir whose service runs `executable --remind`, which reads what to show from the data folder. Without
// a session bus or a user manager nothing is scheduled and the log says so once.
class SystemdReminders final : public LocalNotifications {
public:
    struct Setup {
        std::filesystem::path unitsDir;
        std::filesystem::path executable;
        std::filesystem::path dataDir;
        CommandRunner runner = RunProgram;
        std::function<bool(std::string& error)> sessionBusReachable;  // empty: DesktopNotifier's check
    };

    explicit SystemdReminders(Setup setup);

    void Send(const LocalNotification& notification) override;
    void Cancel(int id) override;

    // $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user; nothing without either.
    static std::optional<std::filesystem::path> DefaultUnitsDir();

private:
    bool Available();
    bool Systemctl(const std::vector<std::string>& arguments);
    bool WriteUnit(const std::string& name, const std::string& text);

    Setup setup_;
    std::optional<bool> available_;
};

}  // namespace qv
