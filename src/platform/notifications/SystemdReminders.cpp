/*
 * Schedules and cancels reminders as files on disk plus systemctl calls. Send saves what to show,
 * writes the service and its timer, then has the manager reload and enable the timer; a failed
 * step ends the sequence, so a timer is not enabled without its files. Cancel stops the timer
 * before deleting the files. Both first ask Available(), which keeps its answer in available_.
 */
#include "platform/notifications/SystemdReminders.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/ReminderFile.h"
#include "platform/notifications/UserTimerUnits.h"

namespace qv {

namespace {

void SayNoReminders(const std::string& reason) {
    Log::Warning("reminders: " + reason + "; no reminder will be shown while the game is closed");
}

}  // namespace

SystemdReminders::SystemdReminders(Setup setup) : setup_(std::move(setup)) {
    // An empty std::function throws when called, so the default goes in here and Available() can
    // call it untested.
    if (!setup_.sessionBusReachable) setup_.sessionBusReachable = DesktopNotifier::SessionBusReachable;
}

std::optional<std::filesystem::path> SystemdReminders::DefaultUnitsDir() {
    // Only an absolute path counts; an empty or relative value falls through to HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return std::filesystem::path(config) / "systemd" / "user";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".config" / "systemd" / "user";
    }
    return std::nullopt;
}

// Decided at the first use and kept: the warning is given once and the game plays on either way.
bool SystemdReminders::Available() {
    if (available_) return *available_;
    std::string busProblem;
    if (!setup_.sessionBusReachable(busProblem)) {
        SayNoReminders(busProblem);
        return *(available_ = false);
    }
    // The reload doubles as a probe: it fails when no user manager answers.
    const CommandResult manager = setup_.runner({"systemctl", "--user", "daemon-reload"});
    if (!manager.succeeded()) {
        // Only the first line of the output is logged; without a newline, find gives npos and
        // substr keeps it all.
        SayNoReminders("no systemd user manager (" + manager.output.substr(0, manager.output.find('\n')) + ")");
        return *(available_ = false);
    }
    return *(available_ = true);
}

bool SystemdReminders::Systemctl(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"systemctl", "--user"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const CommandResult result = setup_.runner(command);
    if (!result.succeeded())
        Log::Error("reminders: systemctl --user " + arguments.front() + " failed: " + result.output);
    return result.succeeded();
}

bool SystemdReminders::WriteUnit(const std::string& name, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(setup_.unitsDir, error);
    std::ofstream out(setup_.unitsDir / name, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out a failed write, such as on a full disk, before the result is returned. A
    // folder that could not be created shows up here too, as the file then fails to open.
    if (!out.flush()) Log::Error("reminders: cannot write " + (setup_.unitsDir / name).string());
    return static_cast<bool>(out);
}

void SystemdReminders::Send(const LocalNotification& notification) {
    if (!Available()) return;
    std::string error;
    if (!ReminderFile::Save(ReminderFile::PathFor(setup_.dataDir, notification.id), notification, error)) {
        Log::Error("reminders: " + error);
        return;
    }
    // The delay becomes a fixed moment: 3600 seconds sent at 14:00:00 gives 15:00:00.
    const DateTime firesAt = Clock::ToLocal(Clock::UnixSeconds() + notification.delaySeconds);
    const std::string timer = UserTimerUnits::TimerName(notification.id);
    const bool written = WriteUnit(UserTimerUnits::ServiceName(notification.id),
                                   UserTimerUnits::ServiceText(notification.id, setup_.executable, setup_.dataDir)) &&
                         WriteUnit(timer, UserTimerUnits::TimerText(notification, firesAt));
    if (written && Systemctl({"daemon-reload"})) Systemctl({"enable", "--now", timer});
}

void SystemdReminders::Cancel(int id) {
    if (!Available()) return;
    const std::string timer = UserTimerUnits::TimerName(id);
    std::error_code error;
    // The timer file marks a scheduled reminder; without it no systemctl command is run.
    if (!std::filesystem::exists(setup_.unitsDir / timer, error)) return;
    // Disabling needs the unit file still in place; the reload after the removals makes the
    // manager forget the pair.
    Systemctl({"disable", "--now", timer});
    std::filesystem::remove(setup_.unitsDir / timer, error);
    std::filesystem::remove(setup_.unitsDir / UserTimerUnits::ServiceName(id), error);
    std::filesystem::remove(ReminderFile::PathFor(setup_.dataDir, id), error);
    Systemctl({"daemon-reload"});
}

}  // namespace qv
