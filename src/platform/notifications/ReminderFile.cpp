/*
 * Stores a reminder's displayable content as a JSON file and reads it back. Delay and repeat are
 * not saved, so a loaded notification has 0 for both.
 */
#include "platform/notifications/ReminderFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qv {

std::filesystem::path ReminderFile::PathFor(const std::filesystem::path& dataDir, int id) {
    return dataDir / ("reminder-" + std::to_string(id) + ".json");
}

bool ReminderFile::Save(const std::filesystem::path& path, const LocalNotification& notification, std::string& error) {
    const nlohmann::json data = {{"id", notification.id},
                                 {"title", notification.title},
                                 {"message", notification.message},
                                 {"colour", notification.colour},
                                 {"largeIcon", notification.largeIcon}};
    // The new text goes to a neighbouring file first, "reminder-7.json.new" for id 7, and the
    // rename then replaces the old one in a single step. A failed write thus leaves the earlier
    // reminder intact.
    const std::filesystem::path written = path.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << data.dump(1) << '\n';
        // Also catches a failed open, since the stream stays in its failed state. The enclosing
        // block closes the file before the rename.
        if (!out.flush()) {
            error = "cannot write " + written.string();
            return false;
        }
    }
    std::error_code renameError;
    std::filesystem::rename(written, path, renameError);
    if (renameError) error = "cannot replace " + path.string() + ": " + renameError.message();
    return !renameError;
}

std::optional<LocalNotification> ReminderFile::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no reminder at " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json data = nlohmann::json::parse(text.str());
        LocalNotification notification;
        // at() throws on a missing key and get() on a wrong type, so both end in the catch below
        // with the path in the error.
        notification.id = data.at("id").get<int>();
        notification.title = data.at("title").get<std::string>();
        notification.message = data.at("message").get<std::string>();
        notification.colour = data.at("colour").get<std::array<std::uint8_t, 4>>();
        notification.largeIcon = data.at("largeIcon").get<std::string>();
        return notification;
    } catch (const nlohmann::json::exception& problem) {
        error = path.string() + " is not a reminder: " + problem.what();
        return std::nullopt;
    }
}

}  // namespace qv
