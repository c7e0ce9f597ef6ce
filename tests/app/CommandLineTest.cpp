#include <gtest/gtest.h>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"

namespace qv {
namespace {

TEST(CommandLine, ReadsEveryHeadlessOption) {
    std::string error;
    const CommandLine options = CommandLine::Parse(
        {"--headless", "--seconds", "12.5", "--seed", "42", "--script", "s.txt", "--report", "r.json", "--scene", "Main"},
        error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_FLOAT_EQ(options.seconds, 12.5f);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.reportFile, "r.json");
    EXPECT_EQ(options.scene, "Main");
}

TEST(CommandLine, RejectsWhatItCannotRead) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds needs a number >= 0"},
        {{"--seconds", "ten"}, "--seconds needs a number >= 0"},
        {{"--seed", "4x"}, "--seed needs a whole number"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const auto& c : cases) {
        std::string error;
        CommandLine::Parse(c.arguments, error);
        EXPECT_EQ(error, c.error) << c.arguments[0];
    }
}

TEST(AutomationScript, SplitsCommandsSkipsCommentsAndKeepsLineNumbers) {
    std::string error;
    const AutomationScript script = AutomationScript::Parse("# demo\nwait 1.5\n\n  dump Orbit Track  # both\n", error);
    ASSERT_EQ(script.steps().size(), 2u);
    EXPECT_EQ(script.steps()[0].command, "wait");
    EXPECT_EQ(script.steps()[0].arguments, std::vector<std::string>{"1.5"});
    EXPECT_EQ(script.steps()[1].line, 4);
    EXPECT_EQ(script.steps()[1].arguments, (std::vector<std::string>{"Orbit", "Track"}));
}

}  // namespace
}  // namespace qv
