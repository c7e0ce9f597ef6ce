#include "web/ServiceSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::web {
namespace {

ServiceSettings::Environment From(const std::map<std::string, std::string>& variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(ServiceSettingsTest, FlagsOverrideTheEnvironmentWhichOverridesDefaults) {
    std::string error;
    bool help = false;
    const auto settings = ServiceSettings::Parse(
        {"--port", "9001", "--rate-player", "2.5"},
        From({{"QV_SERVICE_PORT", "7000"}, {"QV_SERVICE_DATABASE", "host=db user=q"}, {"QV_SERVICE_TABLES", "a,b"}}),
        error, help);
    ASSERT_TRUE(settings) << error;
    // The port is given twice and the flag wins. The database comes from the environment alone,
    // and the address from neither, so it keeps its default.
    EXPECT_EQ(settings->port, 9001);
    EXPECT_EQ(settings->database, "host=db user=q");
    EXPECT_EQ(settings->scoreTables, (std::vector<std::string>{"a", "b"}));
    EXPECT_DOUBLE_EQ(settings->playerRate, 2.5);
    EXPECT_EQ(settings->address, "127.0.0.1");
}

TEST(ServiceSettingsTest, RefusesUnusableValues) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--port", "http"},
        {"--port", "70000"},
        {"--port"},
        {"--max-rows", "0"},
        {"--rate-address", "-1"},
        {"--threads", "0"},
        {"--unknown", "1"},
        {"--tables", ","},
        {"--trusted-proxy", "10.0.0.0/33"},
        {"--trusted-proxy", "proxy.example"},
        {"--idle-seconds", "0"},
        {"--max-connections-address", "0"},
    };
    for (const auto& arguments : cases) {
        std::string error;
        bool help = false;
        EXPECT_FALSE(ServiceSettings::Parse(arguments, From({}), error, help)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    bool help = false;
    EXPECT_FALSE(ServiceSettings::Parse({}, From({{"QV_SERVICE_PORT", "x"}}), error, help));
    EXPECT_EQ(error, "QV_SERVICE_PORT has an unusable value");
}

}  // namespace
}  // namespace qv::web
