// `quorvex --remind`, as the reminder's timer runs it once the game has closed: it reads the reminder the game
// left in the data folder and shows it on the session bus (a private one, served by the test).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/notifications/CommandRunner.h"
#include "platform/notifications/ReminderFile.h"
#include "support/FakeNotificationService.h"

namespace qv::testing {
namespace {

namespace fs = std::filesystem;

class RemindMode : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("quorvex-remind-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_EQ(bus.Start(), "");
    }
    void TearDown() override { fs::remove_all(folder); }
    CommandResult Remind() {
        return RunProgram({QV_GAME_BINARY, "--remind", "--data-dir", folder.string(), "--assets",
                           std::string(QV_SOURCE_DIR) + "/assets"});
    }

    fs::path folder;
    PrivateSessionBus bus;
};

TEST_F(RemindMode, ShowsTheReminderTheGameLeftWithTheGamesIcon) {
    FakeNotificationService service;
    ASSERT_TRUE(service.ready());
    std::string error;
    ASSERT_TRUE(ReminderFile::Save(ReminderFile::PathFor(folder, 1),
                                   {.id = 1,
                                    .title = "Quorvex",
                                    .message = "¡Vuelve pronto!",
                                    .colour = {255, 68, 68, 255},
                                    .largeIcon = "app_icon"},
                                   error))
        << error;
    const CommandResult shown = Remind();
    EXPECT_EQ(shown.status, 0) << shown.output;
    const std::vector<ReceivedNotify> received = service.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].summary, "Quorvex");
    EXPECT_EQ(received[0].body, "¡Vuelve pronto!");
    EXPECT_EQ(received[0].appIcon, "file://" + std::string(QV_SOURCE_DIR) + "/assets/sprites/AppIcon.png");
    EXPECT_EQ(received[0].hints.at("x-quorvex-colour"), "#ff4444ff");
}

// Nothing scheduled, or a damaged file, or nobody to show it: a clear error and a failed run, so the
// timer's service is marked failed in the player's journal.
TEST_F(RemindMode, FailsWithTheReasonWhenThereIsNothingToShowOrNobodyToShowIt) {
    CommandResult run = Remind();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("quorvex: --remind: no reminder at " + ReminderFile::PathFor(folder, 1).string()),
              std::string::npos)
        << run.output;

    std::ofstream(ReminderFile::PathFor(folder, 1)) << "{\"id\": 1}";
    run = Remind();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("is not a reminder"), std::string::npos) << run.output;

    std::string error;
    ASSERT_TRUE(
        ReminderFile::Save(ReminderFile::PathFor(folder, 1), {.id = 1, .title = "Quorvex", .message = "x"}, error));
    run = Remind();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("the desktop's notification service did not take it"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qv::testing
