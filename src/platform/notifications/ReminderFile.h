#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/notifications/LocalNotifications.h"

namespace qv {

// What a scheduled notification shows, kept in the data folder for the --remind run that shows it after
// the game has closed.
class ReminderFile {
public:
    static std::filesystem::path PathFor(const std::filesystem::path& dataDir, int id);

    // False with error when the file could not be written; an earlier file is then left as it was.
    static bool Save(const std::filesystem::path& path, const LocalNotification& notification, std::string& error);
    static std::optional<LocalNotification> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace qv
