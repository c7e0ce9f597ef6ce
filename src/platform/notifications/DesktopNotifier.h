#pragma once

#include <string>

#include "platform/notifications/LocalNotifications.h"

namespace qv {

// Shows a notification now through the desktop's notification service (org.freedesktop.Notifications on
// the session bus). The colour goes as the hint kColourHint ("#rrggbbaa"), which servers that know nothing
// of it ignore.
class DesktopNotifier {
public:
    static constexpr const char* kApplicationName = "Quorvex";
    static constexpr const char* kDesktopEntry = "quorvex";
    static constexpr const char* kColourHint = "x-quorvex-colour";

    // The id the service gave the notification, or 0 with error saying why it was not shown.
    static unsigned Post(const LocalNotification& notification, std::string& error);
    // Whether a session bus can be reached; error says why not.
    static bool SessionBusReachable(std::string& error);

    static std::string HexColour(const LocalNotification& notification);
};

}  // namespace qv
