#pragma once

#include <vector>

#include "frontend/reminders/DayOfWeek.h"
#include "platform/loop/Behaviour.h"

namespace qv {

// At every start replaces the one pending reminder with a new one some days ahead (ReminderDay has the
// rule), in the current language. With the player's reminder setting off it only cancels.
class CallNotifications final : public Behaviour {
    QV_COMPONENT(CallNotifications)

public:
    static constexpr int kReminderId = 1;

    std::vector<DayOfWeek> dayOfWeek;  // Monday first
    int minDate = 4;
    int timeDelay = 10;  // seconds; set at start
    bool loopRemind = true;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // The cancel of the settings switch.
    static void CancelPending();
};

}  // namespace qv
