/*
 * Replaces the pending reminder each time the component starts: the old one is cancelled,
 * ReminderDay chooses the day and delay, and Reminder builds the notification from the current
 * language's texts. The fixed id ties sending and cancelling together.
 */
#include "frontend/reminders/CallNotifications.h"

#include <optional>
#include <string>

#include "core/Modules.h"
#include "frontend/reminders/ReminderDay.h"
#include "frontend/reminders/ReminderText.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/object/GameObject.h"

namespace qv {

namespace {

constexpr std::array<std::uint8_t, 4> kReminderColour{255, 68, 68, 255};
constexpr const char* kLargeIcon = "app_icon";

LocalNotification Reminder(int delaySeconds, bool repeat) {
    LocalNotification reminder;
    reminder.id = CallNotifications::kReminderId;
    reminder.delaySeconds = delaySeconds;
    // The first delay doubles as the repeat interval, so a delay of 345600 gives 345600 here as
    // well; 0 is set for a reminder that does not repeat.
    reminder.repeatSeconds = repeat ? delaySeconds : 0;
    reminder.title = ReminderText::ForDesktop(AllLanguages::Text("notifiTitle"), AllLanguages::Column());
    reminder.message = ReminderText::ForDesktop(AllLanguages::Text("notifiContent"), AllLanguages::Column());
    reminder.colour = kReminderColour;
    reminder.largeIcon = kLargeIcon;
    return reminder;
}

}  // namespace

void CallNotifications::VisitFields(FieldVisitor& v) {
    v("dayOfWeek", dayOfWeek);
    v("minDate", minDate);
    v("timeDelay", timeDelay);
    v("loopRemind", loopRemind);
}

void CallNotifications::CancelPending() { LocalNotifications::Current().Cancel(kReminderId); }

void CallNotifications::Start() {
    // Comes before the setting is read and the day chosen, so both early returns below leave the
    // old reminder cancelled.
    CancelPending();
    if (Modules::reminderOn != 1) return;
    const std::optional<ReminderDay> day = ReminderDay::Choose(Clock::Now(), minDate, dayOfWeek);
    if (!day) {
        Log::Error("CallNotifications on '" + gameObject().name + "': no day of its table allows a reminder");
        return;
    }
    // Overwrites the value loaded from the scene. An int holds delays up to 2147483647 seconds,
    // about 24855 days.
    timeDelay = static_cast<int>(day->delaySeconds);
    Log::Info("=====\nRimind after: " + std::to_string(day->days) + " days count down: " + std::to_string(timeDelay) +
              " secs\n======");
    LocalNotifications::Current().Send(Reminder(timeDelay, loopRemind));
}

}  // namespace qv
