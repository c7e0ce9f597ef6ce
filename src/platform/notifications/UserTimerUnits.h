#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/device/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

namespace qv {

// The systemd user units that show notification id while the game is closed: a timer that elapses at the
// notification's local time (and, for a repeating one, every interval after it fired) and the service it
// starts, which runs the game's --remind mode. The id is in both names, so a launch finds and cancels
// exactly the unit pair it scheduled before.
class UserTimerUnits {
public:
    static std::string TimerName(int id);
    static std::string ServiceName(int id);

    // firesAt is the local calendar time of the first showing.
    static std::string TimerText(const LocalNotification& notification, const DateTime& firesAt);
    static std::string ServiceText(int id, const std::filesystem::path& executable,
                                   const std::filesystem::path& dataDir);

    // A word of an ExecStart line: quoted, with the characters systemd treats specially escaped.
    static std::string ExecWord(const std::string& word);
};

}  // namespace qv
