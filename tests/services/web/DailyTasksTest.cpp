#include "web/DailyTasks.h"

#include <gtest/gtest.h>

#include <set>

namespace qv::web {
namespace {

using namespace std::chrono;

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(';');; end = text.find(';')) {
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

TEST(DailyTasksTest, TheShippedFileGivesTasksOfTheWireShape) {
    const DailyTasks tasks = DailyTasks::Load(QV_TEST_ASSETS "/service/missions.json");
    const sys_days day = 2025y / March / 14;
    EXPECT_EQ(Fields(tasks.MissionOn(day)).size(), 6u);
    EXPECT_EQ(Fields(tasks.ChallengeOn(day)).size(), 5u);
}

TEST(DailyTasksTest, EveryoneGetsTheSameTaskAllUtcDayAndAnotherTheNextDay) {
    const DailyTasks tasks({"a;a;0;1;0;1", "b;b;0;2;0;1", "c;c;0;3;0;1"}, {"a;a;RUN;0;1,2", "b;b;JUMP;0;1,2"});
    const sys_days day = 2025y / March / 14;
    const auto atMidnight = DailyTasks::UtcDay(sys_seconds(day));
    const auto beforeNextDay = DailyTasks::UtcDay(sys_seconds(day) + hours(23) + minutes(59) + seconds(59));
    EXPECT_EQ(tasks.MissionOn(atMidnight), tasks.MissionOn(beforeNextDay));
    EXPECT_EQ(tasks.ChallengeOn(atMidnight), tasks.ChallengeOn(beforeNextDay));
    EXPECT_NE(tasks.MissionOn(day), tasks.MissionOn(day + days(1)));
    EXPECT_NE(tasks.ChallengeOn(day), tasks.ChallengeOn(day + days(1)));
    std::set<std::string_view> seen;
    for (int offset = 0; offset < 3; ++offset) seen.insert(tasks.MissionOn(day + days(offset)));
    EXPECT_EQ(seen.size(), 3u);
    // Days before the epoch rotate too.
    EXPECT_FALSE(tasks.MissionOn(sys_days(1969y / December / 31)).empty());
}

TEST(DailyTasksTest, RefusesTasksTheGameWouldRejectOrLose) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"a;a;0;1;0"}, {"a;a;RUN;0;1,2"}},      // five mission fields
        {{"a;a;0;1;0;1;2"}, {"a;a;RUN;0;1,2"}},  // seven
        {{"a;a;x;1;0;1"}, {"a;a;RUN;0;1,2"}},    // a mission number that is not digits
        {{"a;a;0;1;0;1"}, {"a;a;RUN;0"}},        // four challenge fields
        {{"a;a;0;1;0;1"}, {"a;a;RUN;0;2,2"}},    // an empty reward range
        {{"a;a;0;1;0;1"}, {"a;a;RUN;0;5"}},      // no range at all
        {{"a;a;0;1;0;1"}, {"a;a;R1N;0;1,2"}},    // a word with a digit
        {{"a a;a;0;1;0;1"}, {"a;a;RUN;0;1,2"}},  // a space, which the save scrambler drops
        {{"a;é;0;1;0;1"}, {"a;a;RUN;0;1,2"}},    // a letter outside its alphabet
        {{}, {"a;a;RUN;0;1,2"}},                 // nothing to hand out
    };
    for (const auto& [missions, challenges] : cases) {
        EXPECT_THROW(DailyTasks(missions, challenges), std::runtime_error)
            << (missions.empty() ? "" : missions[0]) << " / " << challenges[0];
    }
}

}  // namespace
}  // namespace qv::web
