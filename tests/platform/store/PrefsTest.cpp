/*
 * Exercises Prefs, whose calls are all static, so one store is shared by whatever runs in the
 * process. The tests open it on a temporary directory, and the fixture closes it again. They cover
 * values surviving a close and reopen, the fallback to memory when the directory cannot be used,
 * and a write blocked by a second SQLite connection.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/device/Log.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

class PrefsTest : public testing::Test {
protected:
    // Runs before directory_ is destroyed, also after a failed ASSERT, so the store is closed
    // while its directory still exists and does not leak into the next test.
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
    // The default differs from the stored value, so a lost key would show up as "EN".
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

// Another program holding the store's file locked, so that every write to it fails while this lives.
class FileHeldLocked {
public:
    explicit FileHeldLocked(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &connection_);
        // EXCLUSIVE takes the lock at once instead of at the first write, so locked() is already
        // meaningful when the constructor returns.
        locked_ = sqlite3_exec(connection_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~FileHeldLocked() { Release(); }
    FileHeldLocked(const FileHeldLocked&) = delete;
    FileHeldLocked& operator=(const FileHeldLocked&) = delete;

    bool locked() const { return locked_; }
    void Release() {
        sqlite3_close_v2(connection_);  // rolls the open transaction back
        // Closing a null connection does nothing in SQLite, so Release may run again from the
        // destructor.
        connection_ = nullptr;
    }

private:
    sqlite3* connection_ = nullptr;
    bool locked_ = false;
};

TEST_F(PrefsTest, ClosingRetriesAFailedFlushAndReportsChangesItLoses) {
    const std::filesystem::path file = directory_.Path() / KeyValueStore::kFileName;
    // The order matters: the first round saves 1 through the retry in Close, and the second loses
    // its 2, so both rounds read back 1.
    for (const bool heldAtClose : {false, true}) {
        SCOPED_TRACE(heldAtClose ? "still locked at close" : "free again at close");
        ASSERT_TRUE(Prefs::Open(directory_.Path()));
        Prefs::SetInt("SaveTotalUseGame", heldAtClose ? 2 : 1);
        // Taken after Open and SetInt, so the lock hits the flush and not the opening of the
        // store.
        FileHeldLocked other(file);
        ASSERT_TRUE(other.locked());
        EXPECT_FALSE(Prefs::Flush());
        if (!heldAtClose) other.Release();

        LogCapture log;
        EXPECT_EQ(Prefs::Close(), !heldAtClose);
        EXPECT_EQ(log.Contains("error: store: closing " + file.string() + " loses 1 unsaved change,"), heldAtClose)
            << log.Text();
        other.Release();
        ASSERT_TRUE(Prefs::Open(directory_.Path()));
        EXPECT_EQ(Prefs::GetInt("SaveTotalUseGame"), 1);
        Prefs::Close();
    }
}

}  // namespace
}  // namespace qv
