// The reminder timers against a fake systemctl: no user manager can run in these containers (systemd --user
// exits at once without a system manager), so the tests read the unit files the facility writes and the
// systemctl commands it gives, and systemd-analyze checks the units.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/notifications/ReminderFile.h"
#include "platform/notifications/SystemdReminders.h"
#include "platform/notifications/UserTimerUnits.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

constexpr DateTime kMondayMorning{2027, 1, 4, 10, 0, 0};

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

LocalNotification Reminder(std::int64_t delay, std::int64_t repeat) {
    return LocalNotification{.id = 1,
                             .delaySeconds = delay,
                             .repeatSeconds = repeat,
                             .title = "Quorvex",
                             .message = "Hurry back!",
                             .colour = {255, 68, 68, 255},
                             .largeIcon = "app_icon"};
}

class SystemdRemindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quorvex-timers-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        Clock::SetFixed(kMondayMorning);
    }
    void TearDown() override {
        Clock::ClearFixed();
        fs::remove_all(root);
    }
    SystemdReminders Reminders(int managerStatus = 0, bool bus = true) {
        return SystemdReminders(
            {.unitsDir = root / "units",
             .executable = "/usr/games/my quorvex",
             .dataDir = root / "data",
             .runner =
                 [this, managerStatus](const std::vector<std::string>& command) {
                     std::string line;
                     for (const std::string& word : command) line += (line.empty() ? "" : " ") + word;
                     commands.push_back(line);
                     return CommandResult{managerStatus, managerStatus == 0 ? "" : "Failed to connect to bus\n"};
                 },
             .sessionBusReachable =
                 [bus](std::string& error) {
                     if (!bus) error = "no session bus (No such file or directory)";
                     return bus;
                 }});
    }

    fs::path root;
    std::vector<std::string> commands;
};

// What a launch does: cancel the previous reminder, schedule the new one. Scheduled, replaced at the next
// launch, then removed, with the files and commands of each step.
TEST_F(SystemdRemindersTest, ALaunchReplacesTheOneTimerAndCancelRemovesIt) {
    SystemdReminders reminders = Reminders();
    reminders.Cancel(1);
    reminders.Send(Reminder(378000, 378000));  // Friday 8 January, 19:00
    EXPECT_EQ(commands, (std::vector<std::string>{"systemctl --user daemon-reload", "systemctl --user daemon-reload",
                                                  "systemctl --user enable --now quorvex-reminder-1.timer"}))
        << "the first launch has nothing to cancel";
    EXPECT_EQ(FilesIn(root / "units"),
              (std::vector<std::string>{"quorvex-reminder-1.service", "quorvex-reminder-1.timer"}));
    const std::string timer = Read(root / "units" / "quorvex-reminder-1.timer");
    EXPECT_NE(timer.find("OnCalendar=2027-01-08 19:00:00\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("OnUnitActiveSec=378000s\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("Persistent=true\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("WantedBy=timers.target\n"), std::string::npos) << timer;
    const std::string service = Read(root / "units" / "quorvex-reminder-1.service");
    EXPECT_NE(
        service.find("ExecStart=\"/usr/games/my quorvex\" --remind --data-dir \"" + (root / "data").string() + "\"\n"),
        std::string::npos)
        << service;
    std::string error;
    const std::optional<LocalNotification> kept = ReminderFile::Load(ReminderFile::PathFor(root / "data", 1), error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->message, "Hurry back!");
    EXPECT_EQ(kept->colour, (std::array<std::uint8_t, 4>{255, 68, 68, 255}));

    commands.clear();
    Clock::SetFixed({2027, 1, 5, 18, 30, 0});
    SystemdReminders nextLaunch = Reminders();
    nextLaunch.Cancel(1);
    nextLaunch.Send(Reminder(345600, 0));  // once, Saturday 9 January 18:30
    EXPECT_EQ(commands, (std::vector<std::string>{"systemctl --user daemon-reload",
                                                  "systemctl --user disable --now quorvex-reminder-1.timer",
                                                  "systemctl --user daemon-reload", "systemctl --user daemon-reload",
                                                  "systemctl --user enable --now quorvex-reminder-1.timer"}));
    EXPECT_EQ(FilesIn(root / "units"),
              (std::vector<std::string>{"quorvex-reminder-1.service", "quorvex-reminder-1.timer"}));
    const std::string replaced = Read(root / "units" / "quorvex-reminder-1.timer");
    EXPECT_NE(replaced.find("OnCalendar=2027-01-09 18:30:00\n"), std::string::npos) << replaced;
    EXPECT_EQ(replaced.find("OnUnitActiveSec"), std::string::npos) << "a single reminder does not repeat";

    commands.clear();
    nextLaunch.Cancel(1);
    EXPECT_EQ(commands, (std::vector<std::string>{"systemctl --user disable --now quorvex-reminder-1.timer",
                                                  "systemctl --user daemon-reload"}));
    EXPECT_TRUE(FilesIn(root / "units").empty());
    EXPECT_TRUE(FilesIn(root / "data").empty());
}

// Without a user manager or a session bus the game says so once, schedules nothing and goes on.
TEST_F(SystemdRemindersTest, WithoutAManagerOrABusTheLogSaysSoOnce) {
    const struct {
        int managerStatus;
        bool bus;
        const char* said;
        std::size_t commandsGiven;
    } cases[] = {{1, true, "no systemd user manager (Failed to connect to bus)", 1},
                 {0, false, "no session bus (No such file or directory)", 0}};
    for (const auto& row : cases) {
        commands.clear();
        const LogCapture log;
        SystemdReminders reminders = Reminders(row.managerStatus, row.bus);
        for (int launch = 0; launch < 2; ++launch) {
            reminders.Cancel(1);
            reminders.Send(Reminder(378000, 378000));
        }
        EXPECT_EQ(commands.size(), row.commandsGiven) << row.said;
        const std::string expected = std::string("reminders: ") + row.said;
        EXPECT_NE(log.Text().find(expected), std::string::npos) << log.Text();
        EXPECT_EQ(log.Text().find(expected), log.Text().rfind(expected)) << "said once: " << log.Text();
        EXPECT_FALSE(fs::exists(root / "units"));
    }
}

// systemd itself accepts the pair (its words quoted and escaped for ExecStart).
TEST_F(SystemdRemindersTest, SystemdAcceptsTheUnits) {
    const fs::path units = root / "units";
    fs::create_directories(units);
    const fs::path executable = root / "100% quorvex";
    fs::copy_file("/bin/true", executable);
    std::ofstream(units / UserTimerUnits::ServiceName(1))
        << UserTimerUnits::ServiceText(1, executable, root / "data $HOME %h \"x\"");
    std::ofstream(units / UserTimerUnits::TimerName(1))
        << UserTimerUnits::TimerText(Reminder(60, 60), {2027, 1, 8, 19, 0, 0});
    const std::string command = "cd '" + units.string() + "' && systemd-analyze verify --man=no " +
                                UserTimerUnits::TimerName(1) + " " + UserTimerUnits::ServiceName(1) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output.find(units.string()), std::string::npos) << output;
}

}  // namespace
}  // namespace qv::testing
