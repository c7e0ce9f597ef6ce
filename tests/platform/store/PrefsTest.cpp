#include "platform/store/Prefs.h"

#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

class PrefsTest : public testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    test::TempDirectory directory_;
};

TEST_F(PrefsTest, ServesTheOpenedStoreAcrossSessions) {
    ASSERT_TRUE(Prefs::Open(directory_.Path()));
    Prefs::SetString("SaveSetLanguage", "JP");
    Prefs::SetInt("SaveTotalUseGame", 1);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("SaveSetLanguage")) << "a closed store leaves an empty one in its place";

    ASSERT_TRUE(Prefs::Open(directory_.Path()));
    EXPECT_EQ(Prefs::GetString("SaveSetLanguage", "EN"), "JP");
    EXPECT_EQ(Prefs::GetInt("SaveTotalUseGame"), 1);
    EXPECT_EQ(Prefs::Store().Location(), (directory_.Path() / KeyValueStore::kFileName).string());
}

TEST_F(PrefsTest, FallsBackToMemoryWhenTheDirectoryIsUnusable) {
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(directory_.Path() / "missing"));
    EXPECT_TRUE(log.Contains("error: store: saved progress will not persist")) << log.Text();

    EXPECT_TRUE(Prefs::SetString("SaveCoin", "10"));
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetString("SaveCoin"), "10");
    Prefs::DeleteKey("SaveCoin");
    EXPECT_FALSE(Prefs::HasKey("SaveCoin"));
}

}  // namespace
}  // namespace qv
