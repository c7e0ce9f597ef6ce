#include "platform/notifications/UserTimerUnits.h"

#include <cstdio>

namespace qv {

namespace {

constexpr const char* kUnitPrefix = "quorvex-reminder-";

std::string CalendarText(const DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

}  // namespace

std::string UserTimerUnits::TimerName(int id) { return kUnitPrefix + std::to_string(id) + ".timer"; }

std::string UserTimerUnits::ServiceName(int id) { return kUnitPrefix + std::to_string(id) + ".service"; }

// An absolute calendar time, not a countdown from activation: the reminder keeps its day across reboots,
// and Persistent= shows one that fell while the machine was off at the next start. The accuracy is the
// inexact delivery the reminder asks for.
std::string UserTimerUnits::TimerText(const LocalNotification& notification, const DateTime& firesAt) {
    std::string text = "[Unit]\nDescription=Quorvex reminder " + std::to_string(notification.id) + "\n\n[Timer]\n";
    text += "OnCalendar=" + CalendarText(firesAt) + "\n";
    if (notification.repeatSeconds > 0) text += "OnUnitActiveSec=" + std::to_string(notification.repeatSeconds) + "s\n";
    text += "Persistent=true\nAccuracySec=1min\nUnit=" + ServiceName(notification.id) + "\n\n";
    text += "[Install]\nWantedBy=timers.target\n";
    return text;
}

std::string UserTimerUnits::ServiceText(int id, const std::filesystem::path& executable,
                                        const std::filesystem::path& dataDir) {
    return "[Unit]\nDescription=Quorvex reminder " + std::to_string(id) +
           ": shows the notification\n\n[Service]\nType=oneshot\nExecStart=" + ExecWord(executable.string()) +
           " --remind --data-dir " + ExecWord(dataDir.string()) + "\n";
}

std::string UserTimerUnits::ExecWord(const std::string& word) {
    std::string quoted = "\"";
    for (const char character : word) {
        if (character == '"' || character == '\\') quoted += '\\';
        if (character == '%' || character == '$') quoted += character;  // "%%" and "$$" stand for themselves
        quoted += character;
    }
    return quoted + "\"";
}

}  // namespace qv
