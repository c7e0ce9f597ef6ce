/*
 * Pins down how the command line and the automation script are parsed, down to the exact wording
 * of the faults. Parse and Load return their result and report through an error string that is
 * empty on success, so the tests look at both. The command-line cases are plain calls on argument
 * lists; the script cases start with text in memory and go on to real files, a folder, a pipe and
 * a device.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/AutomationScript.h"
#include "app/CommandLine.h"

namespace qv {
namespace {

// One call carries the options together, so a value taken by the wrong option shows up as a
// mismatch. --headless takes no value, so the --seconds after it must still be read as an option.
TEST(CommandLine, ReadsEveryHeadlessOption) {
    std::string error;
    const CommandLine options =
        CommandLine::Parse({"--headless", "--seconds", "12.5", "--seed", "42", "--script", "s.txt", "--report",
                            "r.json", "--output", "out", "--scene", "Main", "--audio-device"},
                           error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.audioDevice);
    EXPECT_DOUBLE_EQ(options.seconds, 12.5);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.reportFile, "r.json");
    EXPECT_EQ(options.outputDir, "out");
    EXPECT_EQ(options.scene, "Main");
}

TEST(CommandLine, ReadsThePlayAndReplayOptions) {
    std::string error;
    const CommandLine recorded = CommandLine::Parse(
        {"--headless", "--seconds", "60", "--autoplay", "--returning-player", "--record", "run.rec"}, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(recorded.autoplay);
    EXPECT_TRUE(recorded.returningPlayer);
    EXPECT_EQ(recorded.recordFile, "run.rec");
    // A replay runs headless for as long as its recording lasted: it needs neither --headless nor --seconds.
    const CommandLine replayed = CommandLine::Parse({"--replay", "run.rec"}, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(replayed.headless);
    EXPECT_EQ(replayed.replayFile, "run.rec");
}

TEST(CommandLine, RejectsWhatItCannotRead) {
    constexpr const char* kHeadlessOnly =
        "--autoplay, --returning-player, --record and --social-account are for headless runs: add --headless";
    // The whole message is compared for each row. For --seconds the rows cover text that is no
    // number, values a floating-point parser may accept but that are no duration (inf, nan),
    // 1e400, which is beyond a double's largest value of about 1.8e308, and 86400.5, half a second
    // past the limit. A value of 0 passes the range check but leaves a headless run with nothing
    // to do, so it gets the other message.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds from 0 to 86400, not '-1'"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds from 0 to 86400, not 'ten'"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds from 0 to 86400, not 'inf'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0 to 86400, not 'nan'"},
        {{"--seconds", "1e400"}, "--seconds needs a number of seconds from 0 to 86400, not '1e400'"},
        {{"--seconds", "86400.5"}, "--seconds needs a number of seconds from 0 to 86400, not '86400.5'"},
        {{"--seed", "4x"}, "--seed needs a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--assets", ""}, "--assets needs a value, not an empty one"},
        {{"--headless"}, "--headless needs --script FILE or --seconds N: with neither there is nothing to run"},
        {{"--headless", "--seconds", "0"},
         "--headless needs --script FILE or --seconds N: with neither there is nothing to run"},
        {{"--audio-device"}, "--audio-device is for --headless runs: a window always plays on the sound device"},
        {{"--remind", "--headless", "--seconds", "5"},
         "--remind shows the scheduled reminder and ends: it runs no game, headless or not"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--scene", "../../../elsewhere/x"},
         "--scene needs a scene name (letters, digits, '_' and '-', at most 64; not a path), not "
         "'../../../elsewhere/x'"},
        {{"--scene", "/tmp/x"},
         "--scene needs a scene name (letters, digits, '_' and '-', at most 64; not a path), not '/tmp/x'"},
        {{"--scene", "Main.json"},
         "--scene needs a scene name (letters, digits, '_' and '-', at most 64; not a path), not 'Main.json'"},
        {{"--replay", ""}, "--replay needs a value, not an empty one"},
        {{"--autoplay"}, kHeadlessOnly},
        {{"--record", "run.rec"}, kHeadlessOnly},
        {{"--social-account", "ana:secret-1"}, kHeadlessOnly},
        {{"--headless", "--seconds", "5", "--social-account", "ana"}, "--social-account needs NAME:PASSWORD"},
        {{"--headless", "--seconds", "5", "--record", "a", "--replay", "b"},
         "--record and --replay exclude each other: a replay plays a recording, it does not make one"},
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

TEST(AutomationScript, ReadsEveryLineEndingAndSkipsAByteOrderMark) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"\\n", "wait 1\n\ndump Track # end\n"},
        {"\\r\\n", "wait 1\r\n\r\ndump Track # end\r\n"},
        {"\\r", "wait 1\r\rdump Track # end\r"},
        {"mixed, no last ending", "wait 1\r\n\rdump Track # end"},
        {"a byte-order mark", "\xEF\xBB\xBFwait 1\n\ndump Track # end\n"},
        {"a byte-order mark and \\r\\n", "\xEF\xBB\xBFwait 1\r\n\r\ndump Track # end\r\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        const AutomationScript script = AutomationScript::Parse(c.text, error);
        EXPECT_EQ(error, "") << c.name;
        ASSERT_EQ(script.steps().size(), 2u) << c.name;
        EXPECT_EQ(script.steps()[0].command, "wait") << c.name;
        EXPECT_EQ(script.steps()[0].arguments, std::vector<std::string>{"1"}) << c.name;
        EXPECT_EQ(script.steps()[1].line, 3) << c.name;
        EXPECT_EQ(script.steps()[1].arguments, std::vector<std::string>{"Track"}) << c.name;
    }
}

TEST(AutomationScript, RefusesALineThatIsNotUtf8NamingIt) {
    // The valid row mixes characters of two, three and four bytes and ends with U+FFFD itself, EF
    // BF BD, which is legal input and must not be mistaken for a decoder's mark of a failed byte.
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"dump Caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x9A\x86 \xEF\xBF\xBD", true},
        {"dump \xFF", false},              // never a UTF-8 byte
        {"dump \x80", false},              // a continuation with no lead
        {"dump \xC3", false},              // cut short
        {"dump \xC0\xAF", false},          // overlong '/'
        {"dump \xED\xA0\x80", false},      // a surrogate
        {"dump \xF4\x90\x80\x80", false},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        std::string error;
        AutomationScript::Parse(std::string("wait 1\n") + c.bytes + "\n", error);
        EXPECT_EQ(error, c.valid ? "" : "script line 2: not valid UTF-8") << c.bytes;
    }
}

TEST(AutomationScript, RefusesAFolderAndAnOversizedFile) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    AutomationScript::Load(folder.string(), error);
    EXPECT_EQ(error, "script '" + folder.string() + "' is a folder, not a file");

    const std::filesystem::path large = folder / "large.txt";
    // One byte over the limit. The stream is a temporary, so it is flushed and closed at the end
    // of this statement, before Load opens the file.
    std::ofstream(large) << std::string(AutomationScript::kMaxBytes + 1, '#');
    AutomationScript::Load(large.string(), error);
    EXPECT_EQ(error, "script '" + large.string() + "' is larger than " + std::to_string(AutomationScript::kMaxBytes) +
                         " bytes");

    const std::filesystem::path largest = folder / "largest.txt";
    // The first line is 7 bytes with its line ending, so the file is exactly kMaxBytes long and
    // must still load; the rest is one comment line, which leaves a single step.
    std::ofstream(largest) << "wait 1\n" << std::string(AutomationScript::kMaxBytes - 7, '#');
    EXPECT_EQ(AutomationScript::Load(largest.string(), error).steps().size(), 1u);
    // The string still held the message about the oversized file, so Load must have cleared it.
    EXPECT_EQ(error, "");
    std::filesystem::remove_all(folder);
}

TEST(AutomationScript, RefusesAPipeOrADeviceWithoutWaitingForIt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-pipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = folder / "script.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer opens it, and /dev/zero never
    // reaches an end, so the refusal has to come from the kind of file and not from an attempt to
    // read it.
    for (const std::string& file : {pipe.string(), std::string("/dev/zero")}) {
        std::string error;
        AutomationScript::Load(file, error);
        EXPECT_EQ(error, "script '" + file + "' is not a regular file (a pipe or a device), so it is not read");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qv
