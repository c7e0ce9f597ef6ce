/*
 * Checks how the social provider's settings are read from arguments and environment, and which
 * folder videos get. No service is started; Parse() gets its environment as a function, so the
 * process's own variables play no part.
 */
#include <gtest/gtest.h>

#include <map>

#include "web/ServiceSettings.h"
#include "web/social/SocialProvider.h"

namespace qv::web {
namespace {

// The lambda holds its own copy of the map, so it may outlive the temporary passed in. A name not
// in the map gives nullopt, which differs from an empty value.
ServiceSettings::Environment From(const std::map<std::string, std::string>& variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(SocialSettingsTest, ThePasswordGrantIsAFlagWithoutValueOrOneInTheEnvironment) {
    std::string error;
    bool help = false;
    EXPECT_FALSE(ServiceSettings::Parse({}, From({}), error, help)->allowPasswordGrant);
    const std::optional<ServiceSettings> flagged =
        ServiceSettings::Parse({"--allow-password-grant", "--port", "9"}, From({}), error, help);
    ASSERT_TRUE(flagged) << error;
    EXPECT_TRUE(flagged->allowPasswordGrant);
    EXPECT_EQ(flagged->port, 9) << "the flag takes no value";
    EXPECT_TRUE(
        ServiceSettings::Parse({}, From({{"QV_SERVICE_ALLOW_PASSWORD_GRANT", "1"}}), error, help)->allowPasswordGrant);
    // A value such as "yes" makes Parse() return no settings at all, instead of leaving the grant
    // off.
    EXPECT_FALSE(ServiceSettings::Parse({}, From({{"QV_SERVICE_ALLOW_PASSWORD_GRANT", "yes"}}), error, help));
}

TEST(SocialSettingsTest, VideosGoBesideASqliteFileUnlessAFolderIsNamed) {
    ServiceSettings settings;
    settings.database = "/var/lib/quorvex-service/service.db";
    EXPECT_EQ(SocialProvider::MediaFolderFor(settings), "/var/lib/quorvex-service/quorvex-media");
    // A connection string has no folder to sit beside, so the result is a relative path.
    settings.database = "postgresql://db/quorvex";
    EXPECT_EQ(SocialProvider::MediaFolderFor(settings), "quorvex-media");
    settings.mediaFolder = "/srv/videos";
    EXPECT_EQ(SocialProvider::MediaFolderFor(settings), "/srv/videos");
}

}  // namespace
}  // namespace qv::web
