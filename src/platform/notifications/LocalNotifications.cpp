/*
 * Chooses between the installed facility, held by plain pointer, and the in-memory fallback.
 */
#include "platform/notifications/LocalNotifications.h"

#include "platform/notifications/KeptNotifications.h"

namespace qv {

LocalNotifications& LocalNotifications::Current() {
    return installed_ != nullptr ? *installed_ : static_cast<LocalNotifications&>(KeptNotifications::Fallback());
}

void LocalNotifications::Install(LocalNotifications* facility) { installed_ = facility; }

KeptNotifications& KeptNotifications::Fallback() {
    // Built on first use and shared by later calls, so pending notifications persist.
    static KeptNotifications fallback;
    return fallback;
}

}  // namespace qv
