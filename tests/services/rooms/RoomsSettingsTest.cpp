/*
 * Checks how the rooms node's settings are built from arguments and environment variables. The
 * environment is passed to the parser as a lookup function, so the tests feed it from a map and
 * the process's real variables play no part. A parse gives back settings or nothing, with the
 * reason in an error string and a separate flag for help.
 */
#include "rooms/RoomsSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::rooms {
namespace {

// The lambda holds its own copy of the map, because the braced maps the tests pass in are gone
// before a stored lookup might run. A missing name gives nullopt, which differs from a variable
// set to an empty string.
OptionEnvironment From(const std::map<std::string, std::string>& variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(RoomsSettingsTest, FlagsOverrideTheEnvironmentWhichOverridesDefaults) {
    std::string error;
    bool help = false;
    const auto settings =
        RoomsSettings::Parse({"--port", "9000", "--redis", "redis://10.0.0.5:6379"},
                             From({{"QV_ROOMS_PORT", "8000"}, {"QV_ROOMS_SEND_RATE", "10"}}), error, help);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->port, 9000);
    // Only the environment sets the send rate, so 10 comes through, while the port is set in both
    // places and the argument's 9000 beats 8000.
    EXPECT_EQ(settings->sendRate, 10);
    EXPECT_EQ(settings->redis, "redis://10.0.0.5:6379");
    EXPECT_EQ(settings->gameVersion, "v1.0");
    EXPECT_EQ(settings->address, "127.0.0.1");
}

TEST(RoomsSettingsTest, UnusableValuesAreRefusedWithTheirName) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--port", "70000"}, "--port must be at most 65535"},
        {{"--max-peers", "5000"}, "--max-peers must be from 1 to 4095"},
        {{"--send-rate", "0"}, "--send-rate must be from 1 to 100"},
        {{"--redis", "10.0.0.5:6379"}, "--redis must be redis://host:port"},
        {{"--burst-bytes", "1000"}, "--burst-bytes must hold the longest message (65536 bytes)"},
        {{"--game-version", ""}, "--game-version must not be empty"},
        {{"--rate-messages", "-1"}, "--rate-messages needs a usable value"},
        {{"--colour", "blue"}, "unknown option --colour"},
    };
    for (const auto& [arguments, expected] : cases) {
        std::string error;
        bool help = false;
        EXPECT_FALSE(RoomsSettings::Parse(arguments, From({}), error, help)) << expected;
        EXPECT_EQ(error, expected);
    }
    // The same kind of mistake made in the environment is reported under the variable's name, not
    // the flag's.
    std::string error;
    bool help = false;
    EXPECT_FALSE(RoomsSettings::Parse({}, From({{"QV_ROOMS_MAX_PEERS", "many"}}), error, help));
    EXPECT_EQ(error, "QV_ROOMS_MAX_PEERS has an unusable value");
}

TEST(RoomsSettingsTest, HelpListsEveryFlagWithItsVariable) {
    std::string error;
    bool help = false;
    // Asking for help is not an error: the result is still set, and the caller has to look at the
    // flag.
    EXPECT_TRUE(RoomsSettings::Parse({"--help"}, From({}), error, help));
    EXPECT_TRUE(help);
    const std::string usage = RoomsSettings::Usage();
    for (const char* fragment : {"--redis (QV_ROOMS_REDIS)", "--public-address (QV_ROOMS_PUBLIC_ADDRESS)",
                                 "--rate-bytes (QV_ROOMS_RATE_BYTES)"}) {
        EXPECT_NE(usage.find(fragment), std::string::npos) << fragment;
    }
}

}  // namespace
}  // namespace qv::rooms
