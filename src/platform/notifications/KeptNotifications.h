#pragma once

#include <map>

#include "platform/notifications/LocalNotifications.h"

namespace qv {

// Notifications kept in memory and never shown: what a run without a desktop schedules.
class KeptNotifications final : public LocalNotifications {
public:
    void Send(const LocalNotification& notification) override { pending_[notification.id] = notification; }
    void Cancel(int id) override { pending_.erase(id); }

    const std::map<int, LocalNotification>& pending() const { return pending_; }
    void Clear() { pending_.clear(); }

    // The facility LocalNotifications::Current() gives when none is installed.
    static KeptNotifications& Fallback();

private:
    std::map<int, LocalNotification> pending_;
};

}  // namespace qv
