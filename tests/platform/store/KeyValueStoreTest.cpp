/*
 * Exercises the store on real SQLite files: values and their types, what a flush keeps, and what
 * happens when the file is damaged, locked, read-only or filled by another program. Changes live
 * in memory until Flush writes them in one transaction, so most tests close the store in an inner
 * scope and open it again to see what the file holds. Damage is done through raw SQLite calls or
 * plain file writes, and the log is captured because the wording and number of the reports are
 * part of what is promised.
 */
#include "platform/store/KeyValueStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <utility>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/device/TempDirectory.h"

namespace qv {
namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    // Each call opens the same file in the fixture's directory, so a second store sees what the
    // first one flushed.
    std::unique_ptr<KeyValueStore> OpenStore() const { return KeyValueStore::Open(directory_.Path()); }
    std::filesystem::path StoreFile() const { return directory_.Path() / KeyValueStore::kFileName; }

    test::TempDirectory directory_;
};

// Runs statements on the store file behind the store's back, as another program could.
void ExecuteRaw(const std::filesystem::path& file, const char* sql) {
    // Opening creates the file if there is none, which the foreign schema case below relies on.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

TEST_F(KeyValueStoreTest, TextAndIntegersRoundTripThroughTheFileWithTheirTypes) {
    // The length 3 keeps the text from ending at its inner zero byte, and "42" must come back as
    // text although it looks like a number.
    const std::pair<std::string, std::string> texts[] = {
        {"plain", "EN"},      {"empty", ""},    {"unicode", "日本語 – ñ"},
        {"nul", {"a\0b", 3}}, {"digits", "42"}, {"long", std::string(100'000, 'z')},
    };
    const std::pair<std::string, int> integers[] = {{"zero", 0}, {"negative", -1}, {"min", INT_MIN}, {"max", INT_MAX}};
    {
        // This store is closed before the next one opens, so the values below come from the file
        // and not from memory.
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : texts) EXPECT_TRUE(store->SetString(key, value));
        for (const auto& [key, value] : integers) EXPECT_TRUE(store->SetInt(key, value));
        ASSERT_TRUE(store->Flush());
    }
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : texts) {
        EXPECT_EQ(store->GetString(key, "default"), value) << key;
        EXPECT_EQ(store->GetInt(key, -7), -7) << key << ": text never reads as an integer";
    }
    for (const auto& [key, value] : integers) {
        EXPECT_EQ(store->GetInt(key, 12345), value) << key;
        // The types stay apart in both directions: an integer read as text gives the default and
        // is not converted.
        EXPECT_EQ(store->GetString(key, "default"), "default") << key;
        EXPECT_TRUE(store->HasKey(key));
    }
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefault) {
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("SaveScore", "100"), "100");
    EXPECT_EQ(store->GetString("SaveScore"), "");
    EXPECT_EQ(store->GetInt("SaveTotalUseGame", 3), 3);
    EXPECT_FALSE(store->HasKey("SaveScore"));
}

TEST_F(KeyValueStoreTest, ReopeningKeepsWhatWasFlushedAndLosesTheRest) {
    {
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetString("kept", "flushed");
        store->SetInt("deleted", 1);
        store->SetString("changed", "before");
        ASSERT_TRUE(store->Flush());

        // From here on the changes are in memory only. This store shows them at once, but closing
        // it without a flush drops them.
        store->SetString("changed", "after");
        store->SetString("added", "never flushed");
        store->DeleteKey("deleted");
        EXPECT_EQ(store->GetString("changed"), "after");
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_TRUE(store->HasPendingChanges());
    }
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("kept"), "flushed");
    EXPECT_EQ(store->GetString("changed"), "before");
    EXPECT_EQ(store->GetInt("deleted"), 1);
    EXPECT_FALSE(store->HasKey("added"));
}

TEST_F(KeyValueStoreTest, DeletesReachTheFileOnFlush) {
    {
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        for (const char* key : {"a", "b", "c"}) store->SetString(key, key);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("b");
        // Deleting a key that does not exist must not make the flush fail.
        store->DeleteKey("never there");
        ASSERT_TRUE(store->Flush());
    }
    {
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("after", 5);  // a set after DeleteAll survives it
        ASSERT_TRUE(store->Flush());
    }
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(KeyValueStoreTest, FlushedWritesSurviveTheWriterBeingKilled) {
    // The child flushes a counter and a matching text in each transaction and reports every flush that returned;
    // it is killed at some point in the stream, possibly inside a transaction.
    constexpr int kAcknowledgements = 25;
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        const auto store = OpenStore();
        for (int i = 1; store != nullptr; ++i) {
            // Both values carry the same number, so a transaction written only in part would show
            // as a mismatch.
            store->SetInt("counter", i);
            store->SetString("label", "value-" + std::to_string(i));
            if (!store->Flush() || write(channel[1], &i, sizeof i) != sizeof i) break;
        }
        _exit(1);
    }
    // Once our writing end is closed, the child holds the only one, and the read loop ends if the
    // child stops early.
    close(channel[1]);
    int acknowledged = 0;
    int received = 0;
    // Each number read stands for a flush that had already returned. After 25 of them the child is
    // killed while it goes on writing.
    while (acknowledged < kAcknowledgements && read(channel[0], &received, sizeof received) == sizeof received) {
        acknowledged = received;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(channel[0]);
    ASSERT_EQ(acknowledged, kAcknowledgements) << "the writer stopped on its own";
    // Proves that the child died by the signal and did not leave its loop after a failed flush.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture log;
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const int counter = store->GetInt("counter");
    // The child may have flushed more than was read here, so 25 is the least and not the exact
    // value.
    EXPECT_GE(counter, kAcknowledgements);
    EXPECT_EQ(store->GetString("label"), "value-" + std::to_string(counter)) << "a flush was torn";
    // An empty log shows that the store opened without setting the file aside.
    EXPECT_EQ(log.Text(), "") << "the file was not left intact";
}

class StoreRecoveryTest : public KeyValueStoreTest, public testing::WithParamInterface<int> {
protected:
    // The kept file is named after the time, so a fixed clock makes the name known: 7:08:09 on 6
    // May 2024 gives "20240506-070809".
    void SetUp() override { Clock::SetFixed({2024, 5, 6, 7, 8, 9}); }
    void TearDown() override { Clock::ClearFixed(); }
};

// A way to make the store file unusable. It runs before the test opens its store, so it also has
// to create the file.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

const Damage kDamages[] = {
    {"garbage",
     [](const std::filesystem::path& file) {
         std::string garbage;
         for (int i = 0; i < 300; ++i) garbage += "this is not a database\n";
         test::WriteFile(file, garbage);
     }},
    {"foreign schema", [](const std::filesystem::path& file) { ExecuteRaw(file, "CREATE TABLE kv (a, b, c)"); }},
    {"damaged pages",
     [](const std::filesystem::path& file) {
         {
             // 500 values of 200 bytes are 100,000 bytes of text, enough for the file to reach
             // well past the block that is overwritten.
             const auto store = KeyValueStore::Open(file.parent_path());
             for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
             ASSERT_TRUE(store->Flush());
         }
         std::string bytes = test::ReadFile(file);
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Overwrites bytes 8192 to 12287. The start of the file stays whole, so it still looks
         // like a database and the damage lies deeper.
         bytes.replace(std::size_t{2} * 4096, 4096, std::string(4096, '\xa5'));
         test::WriteFile(file, bytes);
     }},
};

TEST_P(StoreRecoveryTest, UnusableFileIsKeptAsideAndAFreshStoreStarts) {
    const Damage& damage = kDamages[GetParam()];
    SCOPED_TRACE(damage.name);
    damage.apply(StoreFile());
    // Read after the damage: the file kept aside has to match the damaged bytes exactly.
    const std::string original = test::ReadFile(StoreFile());
    const std::filesystem::path aside = StoreFile().string() + ".corrupt-20240506-070809";

    LogCapture log;
    {
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // The damaged pages case had stored key1, so finding it would mean that old contents had
        // leaked into the fresh store.
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetString("fresh", "works");
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_TRUE(log.Contains("warning: store: " + StoreFile().string() + " is unusable")) << log.Text();
    EXPECT_TRUE(log.Contains("kept it as " + aside.string())) << log.Text();
    EXPECT_EQ(test::ReadFile(aside), original);

    // The fresh store has to be a normal file that opens again, not just something held in memory.
    const auto reopened = OpenStore();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("fresh"), "works");
}

// The range follows the size of the table, so a new kind of damage is run without a change here.
INSTANTIATE_TEST_SUITE_P(Damages, StoreRecoveryTest, testing::Range(0, static_cast<int>(std::size(kDamages))));

TEST_F(KeyValueStoreTest, UnusableDataDirectoryIsAClearErrorNotACrash) {
    test::WriteFile(directory_.Path() / "file", "x");
    std::filesystem::create_directories(directory_.Path() / "holder" / KeyValueStore::kFileName);
    // No folder at all, a plain file in the folder's place, and a folder where the store file
    // should be.
    const std::filesystem::path unusable[] = {
        directory_.Path() / "missing", directory_.Path() / "file" / "below",
        directory_.Path() / "holder",  // its store.db is a directory
    };
    for (const std::filesystem::path& dataDirectory : unusable) {
        LogCapture log;
        EXPECT_EQ(KeyValueStore::Open(dataDirectory), nullptr) << dataDirectory;
        EXPECT_TRUE(log.Contains("error: store: cannot open " + (dataDirectory / KeyValueStore::kFileName).string()))
            << log.Text();
    }
    // The folder in the file's place must be left where it is, not moved aside like a damaged
    // file.
    EXPECT_TRUE(std::filesystem::is_directory(directory_.Path() / "holder" / KeyValueStore::kFileName));
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsTheChangesForTheNextOne) {
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetString("SaveCoin", "250");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    // The exclusive transaction of a second connection keeps the store from writing until the
    // rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(log.Contains("error: store: flush to " + StoreFile().string() + " failed")) << log.Text();
    }
    // The failed flush leaves its changes pending, so the next one can write them without their
    // being set again.
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetString("SaveCoin"), "250");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());
    // Read through a second store, so the value comes from the file and not from the first one's
    // memory.
    EXPECT_EQ(OpenStore()->GetString("SaveCoin"), "250");
}

// Makes a folder refuse new entries while it lives, for root too (whom permission bits do not stop): the immutable
// flag where the file system has it, else the permission bits.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        // The permission bits go first, because an immutable folder refuses a change of its mode.
        std::filesystem::permissions(folder_, std::filesystem::perms(0555));
        SetImmutable(true);
    }
    ~ReadOnlyFolder() { Release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Tries to create a file, since the flag may not be supported and the bits do not stop root.
    // The tests ask this before they rely on the folder.
    bool Holds() const {
        const std::filesystem::path probe = folder_ / "probe";
        const bool created = std::ofstream(probe).good();
        std::filesystem::remove(probe);
        return !created;
    }
    // Undoes the two steps in reverse: with the flag still set, the mode could not be changed
    // back. The destructor calls it again after a call by hand, which changes nothing more.
    void Release() {
        SetImmutable(false);
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    }

private:
    // Failures are passed over, as many file systems do not have the flag or allow it only to
    // root. Holds shows whether the folder is closed in the end.
    void SetImmutable(bool immutable) const {
        const int handle = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (handle < 0) return;
        int flags = 0;
        if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flags are read first and only this bit is changed, so the folder keeps its
            // others.
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(handle, FS_IOC_SETFLAGS, &flags);
        }
        close(handle);
    }

    std::filesystem::path folder_;
};

TEST_F(KeyValueStoreTest, StoreInAReadOnlyFolderWarnsOnceAtOpening) {
    // The store file has to exist before the folder is closed, as it could not be created
    // afterwards.
    ASSERT_NE(OpenStore(), nullptr);
    ReadOnlyFolder readOnly(directory_.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    LogCapture log;
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains("warning: store: " + StoreFile().string() + " can be read but not written")) << log.Text();

    store->SetInt("SaveCoin", 300);
    EXPECT_FALSE(store->Flush());
    // A copy, not a reference: the log goes on growing.
    const std::string afterOneFlush = log.Text();  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.Text(), afterOneFlush) << "a repeated failure is logged again";
    EXPECT_FALSE(log.Contains("error")) << "the warning at opening is the one report: " << log.Text();
    EXPECT_FALSE(store->Persists());
    readOnly.Release();
    // The same store writes again once the folder allows it, so an earlier failure does not stop
    // it for good.
    EXPECT_TRUE(store->Flush());
}

// Opens every database file read-only while it lives, as SQLite does when the system refuses writing a file (its
// mode, an immutable flag, a read-only mount), which mode bits alone never make happen for root.
class ReadOnlyFiles {
public:
    // Starts as a copy of the default VFS, so everything but opening works as before. base_ must
    // be declared before vfs_, which is copied from it.
    ReadOnlyFiles() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "read-only-files";
        vfs_.pAppData = base_;
        vfs_.xOpen = &OpenReadOnly;
        // The 1 makes it the default, so stores opened from now on use it without knowing.
        // Connections keep using the VFS they were opened with, so they have to be closed before
        // this object goes.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~ReadOnlyFiles() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the old VFS again makes it the default for the tests that follow.
        sqlite3_vfs_register(base_, 1);
    }
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

private:
    static int OpenReadOnly(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* const base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        // Only the main database is held to reading. Journals and temporary files are opened as
        // asked.
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
            // Read-only excludes writing and creating, so both bits are cleared before it is set.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        // The original gets itself as its first argument and not the copy, because it may look at
        // its own fields.
        return base->xOpen(base, name, file, flags, outFlags);
    }

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
};

TEST_F(KeyValueStoreTest, AFileThatRefusesWritingIsReadAndSaysOnceThatProgressWillNotBeSaved) {
    {
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetString("SaveCoin", "250");
        store->SetInt("SaveTotalUseGame", 4);
        ASSERT_TRUE(store->Flush());
    }
    const std::string original = test::ReadFile(StoreFile());
    {
        // Declared before the store, so the store is closed before the VFS is taken away.
        const ReadOnlyFiles readOnly;
        LogCapture log;
        const auto store = OpenStore();
        ASSERT_NE(store, nullptr) << log.Text();
        EXPECT_EQ(store->GetString("SaveCoin"), "250");
        EXPECT_EQ(store->GetInt("SaveTotalUseGame"), 4);
        EXPECT_FALSE(store->Persists());
        // Compares the whole log, so a second line of any kind would fail here.
        EXPECT_EQ(log.Text(), "warning: store: " + StoreFile().string() +
                                  " can be read but not written (the file refuses writing): progress made now will not "
                                  "be saved\n");

        store->SetInt("SaveTotalUseGame", 5);
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->GetInt("SaveTotalUseGame"), 5) << "the game plays on with its changes";
        // Flush reports the failure, but the last flush before closing counts as done, because the
        // player has already been told of the loss.
        EXPECT_TRUE(store->FlushBeforeClosing()) << "the loss was told at opening";
        EXPECT_EQ(log.Text().find("error"), std::string::npos) << "said once is enough: " << log.Text();
    }
    EXPECT_EQ(test::ReadFile(StoreFile()), original) << "a file that refuses writing is no damaged file";
}

TEST_F(KeyValueStoreTest, OversizedKeysAndTextAreRefusedAndChangeNothing) {
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetString("SaveDataMissions", "kept");
    LogCapture log;
    // One byte over the limit is enough to be refused, and the value already there stays.
    EXPECT_FALSE(store->SetString("SaveDataMissions", std::string(KeyValueStore::kMaxTextBytes + 1, 'x')));
    EXPECT_FALSE(store->SetInt(std::string(KeyValueStore::kMaxKeyBytes + 1, 'k'), 1));
    EXPECT_EQ(store->GetString("SaveDataMissions"), "kept");
    EXPECT_TRUE(log.Contains("exceeds the limit")) << log.Text();
}

TEST_F(KeyValueStoreTest, RowsOfOtherTypesAreIgnoredOnLoad) {
    // Opening a store once creates the kv table that the raw insert needs.
    ASSERT_NE(OpenStore(), nullptr);
    // 1099511627776 is 2 to the power 40 and does not fit an int. x'6b' is the letter k, but
    // stored as a blob and not as text. With the blob and the real value that makes the four rows
    // left out; the last two are good.
    ExecuteRaw(StoreFile(),
               "INSERT INTO kv VALUES ('big', 1099511627776), ('blob', x'00ff'), ('real', 1.5), "
               "(x'6b', 'blob key'), ('ok', 'fine'), ('number', 7)");
    LogCapture log;
    const auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("ok"), "fine");
    EXPECT_EQ(store->GetInt("number"), 7);
    for (const char* key : {"big", "blob", "real", "k"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains("ignored 4 unusable entries")) << log.Text();
}

}  // namespace
}  // namespace qv
