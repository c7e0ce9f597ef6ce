// The reminder scheduled at every start, on a fixed clock, a store in memory and the in-memory
// notification facility; the settings switch against the systemd timers with a fake systemctl.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "core/HubState.h"
#include "core/Modules.h"
#include "data/SavedProgress.h"
#include "data/SavedProgressService.h"
#include "frontend/dialogs/MessageSetting.h"
#include "frontend/reminders/CallNotifications.h"
#include "frontend/reminders/ReminderDay.h"
#include "frontend/texts/AllLanguages.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/loop/Engine.h"
#include "platform/notifications/KeptNotifications.h"
#include "platform/notifications/SystemdReminders.h"
#include "platform/notifications/UserTimerUnits.h"
#include "platform/object/Assets.h"
#include "platform/object/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace qv::testing {
namespace {

// 4 January 2027 is a Monday, so four days ahead is Friday; the expected delays below are counted
// from 10:00.
constexpr DateTime kMonday10{2027, 1, 4, 10, 0, 0};
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// Builds the seven entries in order from Monday at index 0, the order in which ReminderDay::Choose
// numbers its result. The allowed list is read at indexes 0 to 6, so it needs at least seven
// values.
std::vector<DayOfWeek> Week(const char* time = "19:00", std::vector<bool> allowed = std::vector<bool>(7, true)) {
    const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    std::vector<DayOfWeek> week;
    for (std::size_t day = 0; day < 7; ++day) week.push_back({names[day], allowed[day], time});
    return week;
}

// Keeps one store open for a whole test, so that a test can launch the game several times and see
// what carries over from one launch to the next.
class CallNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(QV_TEST_ASSETS);
        AllLanguages::Load();
        Prefs::Use(KeyValueStore::OpenInMemory());
        // The fallback facility is shared by the process, so reminders left from elsewhere would
        // upset the counts.
        KeptNotifications::Fallback().Clear();
        Relaunch();
    }
    void TearDown() override {
        // A clock left fixed would hold for later tests too.
        Clock::ClearFixed();
        KeptNotifications::Fallback().Clear();
        Prefs::Close();
        HubState::Restore();
    }
    // Imitates a new process: the globals go back to their defaults and are then filled from the
    // store, which stays open. Whatever was not saved is lost, which is what the switch test
    // depends on. The saved-values service must be in place before the load.
    void Relaunch() {
        HubState::Restore();
        Services().savedValues = &saved;
        SavedProgress::LoadDataSave();
    }
    // A start of the game at `now`: the behaviour's start hook runs in the first tick.
    CallNotifications& Launch(const DateTime& now, std::vector<DayOfWeek> week = Week()) {
        Clock::SetFixed(now);
        auto& reminder = GameObject::Create("Notifications").AddComponent<CallNotifications>();
        // Set before the tick, because the start hook that runs in it schedules from this week.
        reminder.dayOfWeek = std::move(week);
        engine.Tick(0.02f);
        return reminder;
    }
    static const std::map<int, LocalNotification>& Pending() { return KeptNotifications::Fallback().pending(); }

    Engine engine;
    // Services keeps a pointer to this object, so it has to live as long as the test.
    SavedProgressService saved;
};

// The three cases of the reminder's timing: before and after the time of day, and a second launch.
TEST_F(CallNotificationsTest, TheReminderFallsWholeDaysAheadAtTheTimeOfDayAndStaysTheOnlyOne) {
    // From Monday 10:00 to Friday 19:00 is 4 days and 9 hours, or 378000 s. From 21:00 the same
    // Friday hour is two hours short of 4 days, or 338400 s. The day count stays at four although
    // today's time has already passed.
    const struct {
        DateTime now;
        std::int64_t delay;
    } launches[] = {{kMonday10, 4 * kDay + 9 * kHour}, {{2027, 1, 4, 21, 0, 0}, 4 * kDay - 2 * kHour}};
    for (const auto& launch : launches) {
        const LogCapture log;
        const CallNotifications& reminder = Launch(launch.now);
        EXPECT_EQ(reminder.timeDelay, launch.delay);
        ASSERT_EQ(Pending().size(), 1u);
        // The reminder is kept under id 1 at both launches, so a later one overwrites it instead
        // of adding to it.
        const LocalNotification& pending = Pending().at(1);
        EXPECT_EQ(pending.delaySeconds, launch.delay);
        EXPECT_EQ(pending.repeatSeconds, launch.delay) << "loopRemind repeats at the same interval";
        EXPECT_EQ(pending.title, "Quorvex");
        EXPECT_EQ(pending.message, "You can be the best! Hurry back and put your skills at test!");
        EXPECT_EQ(pending.colour, (std::array<std::uint8_t, 4>{255, 68, 68, 255}));
        EXPECT_EQ(pending.largeIcon, "app_icon");
        EXPECT_TRUE(
            log.Contains("=====\nRimind after: 4 days count down: " + std::to_string(launch.delay) + " secs\n======"))
            << log.Text();
    }
    EXPECT_EQ(Pending().size(), 1u) << "each launch replaced the reminder of the one before";
}

TEST_F(CallNotificationsTest, ASingleReminderInTheCurrentLanguage) {
    Modules::indexLanguage = AllLanguages::IndexOf("RU");
    std::vector<DayOfWeek> week = Week();
    Clock::SetFixed(kMonday10);
    // Built by hand rather than through Launch, since loopRemind has to be cleared before the
    // first tick schedules the reminder.
    auto& reminder = GameObject::Create("Notifications").AddComponent<CallNotifications>();
    reminder.dayOfWeek = week;
    reminder.loopRemind = false;
    engine.Tick(0.02f);
    ASSERT_EQ(Pending().size(), 1u);
    // A repeat interval of 0 stands for a reminder that fires once.
    EXPECT_EQ(Pending().at(1).repeatSeconds, 0);
    EXPECT_EQ(Pending().at(1).message, AllLanguages::Text("notifiContent", AllLanguages::IndexOf("RU")));

    // Right-to-left texts are stored in display order for the game; the desktop gets them in reading order.
    Modules::indexLanguage = AllLanguages::IndexOf("SA");
    Launch(kMonday10);
    const std::string stored = AllLanguages::Text("notifiContent", AllLanguages::IndexOf("SA"));
    const std::string& sent = Pending().at(1).message;
    // Reordering moves characters without adding or dropping any, so the byte counts must agree;
    // the check also guards the substring below against an empty message.
    ASSERT_EQ(sent.size(), stored.size());
    EXPECT_EQ(sent.substr(sent.size() - 1), "!") << "the mark that ends the sentence comes last in reading order";
    EXPECT_EQ(stored.substr(0, 1), "!");
}

// The day-choosing rule: minDate days ahead unless that day is disallowed, then the next allowed one, with
// that day's own time; the time must lie ahead; no allowed day gives no reminder.
TEST(ReminderDayTest, TheFirstAllowedDayFromMinDateOnWithItsOwnTime) {
    std::vector<DayOfWeek> weekendLater = Week();
    weekendLater[5].time = weekendLater[6].time = "11:30:15";
    std::vector<DayOfWeek> onlySunday = Week("19:00", {false, false, false, false, false, false, true});
    // The date in front is ignored and 08:00 is what counts.
    onlySunday[6].time = "2018-01-01 08:00";
    // Entry is the chosen weekday's index, counted from Monday as 0. From Wednesday the 6th, four
    // days lead to Sunday, entry 6, and 11:30:15 against 10:00 adds 1 h 30 min 15 s. With only
    // Sunday allowed, Friday and Saturday are skipped, giving 6 days less 2 hours. If today's
    // 19:00 is past at 20:00 and only Monday is allowed, the search goes a full week on: 7 days
    // less 1 hour.
    const struct {
        const char* what;
        DateTime now;
        int minDate;
        std::vector<DayOfWeek> week;
        // Empty means that no reminder is expected; entry and delay are then not compared.
        std::optional<int> days;
        std::size_t entry;
        std::int64_t delay;
    } cases[] = {
        {"every day allowed: minDate ahead", kMonday10, 4, Week(), 4, 4, 4 * kDay + 9 * kHour},
        {"Friday off: Saturday", kMonday10, 4, Week("19:00", {true, true, true, true, false, true, true}), 5, 5,
         5 * kDay + 9 * kHour},
        {"Wednesday launch lands on Sunday",
         {2027, 1, 6, 10, 0, 0},
         4,
         weekendLater,
         4,
         6,
         4 * kDay + 1 * kHour + 30 * 60 + 15},
        {"only Sunday, time after a date", kMonday10, 4, onlySunday, 6, 6, 6 * kDay - 2 * kHour},
        {"today allowed but its time has passed",
         {2027, 1, 4, 20, 0, 0},
         0,
         Week("19:00", {true, false, false, false, false, false, false}),
         7,
         0,
         7 * kDay - kHour},
        {"a time that does not parse is midnight", kMonday10, 4, Week("7pm"), 4, 4, 4 * kDay - 10 * kHour},
        {"no day allowed", kMonday10, 4, Week("19:00", std::vector<bool>(7, false)), std::nullopt, 0, 0},
        {"not a week", kMonday10, 4, std::vector<DayOfWeek>(3), std::nullopt, 0, 0},
    };
    for (const auto& row : cases) {
        const std::optional<ReminderDay> day = ReminderDay::Choose(row.now, row.minDate, row.week);
        // Stops the test on a mismatch, so the dereferences below are reached with both values
        // present.
        ASSERT_EQ(day.has_value(), row.days.has_value()) << row.what;
        if (!day) continue;
        EXPECT_EQ(day->days, *row.days) << row.what;
        EXPECT_EQ(day->entry, row.entry) << row.what;
        EXPECT_EQ(day->delaySeconds, row.delay) << row.what;
    }
}

// The switch in the settings: off cancels the scheduled timer (unit files inspected: no user manager runs
// here) and keeps later launches from scheduling; on schedules again from the next launch.
TEST_F(CallNotificationsTest, TheSettingsSwitchCancelsThePendingTimerAndIsSaved) {
    // The process id in the name keeps test processes running side by side out of each other's
    // directories.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quorvex-switch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::vector<std::string> commands;
    SystemdReminders timers({.unitsDir = root / "units",
                             .executable = "/usr/games/quorvex",
                             .dataDir = root / "data",
                             .runner =
                                 [&](const std::vector<std::string>& command) {
                                     // Records just the last argument of a command, which is
                                     // enough to tell the steps apart, and then reports success
                                     // with exit code 0.
                                     commands.push_back(command.back());
                                     return CommandResult{0, ""};
                                 },
                             .sessionBusReachable = [](std::string&) { return true; }});
    // Installs a pointer to a local object, so it has to be taken out again before the test
    // returns.
    LocalNotifications::Install(&timers);
    const std::filesystem::path timer = root / "units" / UserTimerUnits::TimerName(1);

    Launch(kMonday10);
    EXPECT_TRUE(std::filesystem::exists(timer));
    GameObject& box = GameObject::Create("Setting");
    auto& setting = box.AddComponent<MessageSetting>();
    setting.valueReminder = &GameObject::Create("Value", &box.transform()).AddComponent<Label>();
    setting.StartShowMessage();
    EXPECT_EQ(setting.valueReminder->text, "On");
    // Drops the commands that scheduling issued, so the comparison below covers the cancellation
    // alone.
    commands.clear();
    setting.ButtonReminder();
    EXPECT_EQ(setting.valueReminder->text, "Off");
    EXPECT_FALSE(std::filesystem::exists(timer));
    // The order is part of the check: the timer unit is dealt with first and the daemon reload
    // follows.
    EXPECT_EQ(commands, (std::vector<std::string>{"quorvex-reminder-1.timer", "daemon-reload"}));

    Relaunch();
    // The value survived the relaunch, so the switch wrote it to the store and not merely to
    // Modules.
    EXPECT_EQ(Modules::reminderOn, 0);
    Launch(kMonday10);
    EXPECT_FALSE(std::filesystem::exists(timer)) << "switched off, a launch schedules nothing";

    // The dialog object outlives the relaunch and toggles the value just loaded, taking it from 0
    // to 1.
    setting.ButtonReminder();
    Relaunch();
    EXPECT_EQ(Modules::reminderOn, 1);
    Launch(kMonday10);
    EXPECT_TRUE(std::filesystem::exists(timer));
    // Uninstalled before the local timers object is destroyed, so the global pointer doesn't
    // dangle in later tests.
    LocalNotifications::Install(nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace qv::testing
