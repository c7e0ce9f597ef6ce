/*
 * Resolves the data directory under different settings and checks the chosen path, that it exists
 * afterwards, and the error logged when none can be used. Every case gets its own temporary root
 * and sets both environment variables, so neither an earlier case nor the machine's own settings
 * can decide the result.
 */
#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/device/ScopedEnvironment.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

TEST(DataDirectoryTest, OverrideThenXdgDataHomeThenHome) {
    struct Case {
        const char* overridePath;  // "@" stands for a fresh temporary root; null means not given or unset
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // The override is used as it stands, while the other two get the program's folder added. An
    // XDG path that is relative or empty is passed over for HOME, and with nothing set there is no
    // answer.
    const Case cases[] = {
        {"@/custom", "@/xdg", "@/home", "@/custom"},
        {nullptr, "@/xdg", "@/home", "@/xdg/quorvex"},
        {nullptr, "relative/xdg", "@/home", "@/home/.local/share/quorvex"},
        {nullptr, "", "@/home", "@/home/.local/share/quorvex"},
        {nullptr, nullptr, "@/home", "@/home/.local/share/quorvex"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& entry : cases) {
        const test::TempDirectory root;
        const auto rooted = [&root](const char* path) -> std::optional<std::string> {
            if (path == nullptr) return std::nullopt;
            // "@/xdg" becomes the root's path followed by "/xdg", and a path without the sign
            // stays as written, which keeps the relative one relative.
            return path[0] == '@' ? root.Path().string() + (path + 1) : std::string(path);
        };
        const std::optional<std::string> expected = rooted(entry.expected);
        SCOPED_TRACE(testing::Message() << "expected " << expected.value_or("nothing"));
        const std::optional<std::string> xdg = rooted(entry.xdgDataHome);
        const std::optional<std::string> home = rooted(entry.home);
        test::ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr).Set("HOME", home ? home->c_str() : nullptr);

        LogCapture log;
        // An override that was not given is passed as empty text.
        const std::optional<std::filesystem::path> resolved =
            DataDirectory::Resolve(rooted(entry.overridePath).value_or(""));
        if (!expected) {
            EXPECT_FALSE(resolved);
            EXPECT_TRUE(log.Contains("error: data directory:")) << log.Text();
            continue;
        }
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->string(), *expected);
        // The root started out empty, so the directory was made by Resolve.
        EXPECT_TRUE(std::filesystem::is_directory(*resolved));
    }
}

TEST(DataDirectoryTest, UncreatableDirectoryIsAnError) {
    const test::TempDirectory root;
    test::WriteFile(root.Path() / "file", "x");
    // A plain file stands where a parent folder is needed, so the path cannot be created. The
    // second call names that file itself, which exists but is no directory.
    const std::string below = (root.Path() / "file" / "quorvex").string();
    LogCapture log;
    EXPECT_FALSE(DataDirectory::Resolve(below));
    EXPECT_FALSE(DataDirectory::Resolve((root.Path() / "file").string()));
    EXPECT_TRUE(log.Contains("error: data directory: cannot use " + below)) << log.Text();
}

}  // namespace
}  // namespace qv
