/*
 * Shows one saved reminder on the desktop and ends, without creating an engine. Main finds the
 * data folder, loads the reminder, swaps its icon and posts it; a step that fails goes through
 * Refuse, which prints the reason and gives exit code 1.
 */
#include "app/ReminderRun.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/ReminderFile.h"
#include "platform/store/DataDirectory.h"

namespace qv {

namespace {

constexpr int kReminderId = 1;
constexpr const char* kGameIconResource = "app_icon";

int Refuse(const std::string& why) {
    std::fprintf(stderr, "quorvex: --remind: %s\n", why.c_str());
    return 1;
}

}  // namespace

std::string ReminderRun::DesktopIcon(const std::string& resource, const std::filesystem::path& assets) {
    // Other icon names pass through unchanged.
    if (resource != kGameIconResource) return resource;
    std::error_code error;
    const std::filesystem::path picture = std::filesystem::absolute(assets / "sprites" / "AppIcon.png", error);
    // A file address needs the absolute path; without the picture, the desktop entry's name stands
    // in.
    return !error && std::filesystem::exists(picture, error) ? "file://" + picture.string()
                                                             : DesktopNotifier::kDesktopEntry;
}

int ReminderRun::Main(const CommandLine& options, const std::filesystem::path& assets) {
    const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options.dataDir);
    if (!dataDir) return Refuse("no data folder");
    std::string error;
    std::optional<LocalNotification> reminder = ReminderFile::Load(ReminderFile::PathFor(*dataDir, kReminderId), error);
    if (!reminder) return Refuse(error);
    reminder->largeIcon = DesktopIcon(reminder->largeIcon, assets);
    // Post answers 0 on failure, the reverse of the exit code.
    if (DesktopNotifier::Post(*reminder, error) == 0) return Refuse(error);
    return 0;
}

}  // namespace qv
