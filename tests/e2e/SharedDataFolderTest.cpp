/*
 * Starts copies of the game as child processes on one store folder and reads the store from the
 * test process to see what they changed. The first test keeps one copy running while others try
 * the same folder, then kills it and checks that a new copy can start. The second makes the store
 * file immutable, plays a run on it and compares the report and the file's bytes with what was
 * there before. Both begin from the player seeded in SetUp, whose coins must come through
 * unchanged.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/SaveLoadData.h"
#include "e2e/HeadlessPlayer.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/object/Assets.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeedCoins = 700;

struct Totals {
    int launches = 0;
    std::string coins;
};

// What the game has banked in the store folder, read as the game reads it.
Totals ReadTotals(const fs::path& store) {
    // The store is opened and closed within each call, so the test does not keep it open while a
    // copy runs. The device key must be set before the coins are loaded, as it was before they
    // were saved.
    EXPECT_TRUE(qv::Prefs::Open(store));
    qv::SaveLoadData::UseDeviceKey(qv::DeviceIdentity::Identifier());
    const Totals totals{qv::Prefs::GetInt("SaveTotalUseGame"), qv::SaveLoadData::LoadData("SaveCoin", true)};
    qv::Prefs::Close();
    return totals;
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes exact for comparison; a file that cannot be opened reads as
    // empty text.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Copies of the shipped game, each its own process, on one store folder. A copy's standard error goes to a file.
class SharedDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() / ("quorvex-shared-" + std::to_string(::getpid()));
        fs::remove_all(directory);
        fs::create_directories(store());
        qv::Assets::SetRoot(std::string(QV_SOURCE_DIR) + "/assets");
        qv::testing::SeedReturningPlayer(store(), {.coins = kSeedCoins});
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path store() const { return directory / "store"; }

    // Returns the child's process id, and the caller must reap it with waitpid. The child itself
    // never returns from here: it either becomes the game or leaves through _exit, which skips the
    // exit handlers and buffered output copied from the test process.
    pid_t Start(std::vector<std::string> arguments, const fs::path& errors) const {
        arguments.insert(arguments.end(),
                         {"--assets", std::string(QV_SOURCE_DIR) + "/assets", "--data-dir", store().string()});
        const pid_t child = fork();
        if (child != 0) return child;
        // Set after the fork, so the environment of the test process stays as it was.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        unsetenv("DISPLAY");  // a message box a copy shows must fail at once, never wait for a click
        unsetenv("WAYLAND_DISPLAY");
        if (std::freopen(errors.c_str(), "w", stderr) == nullptr) _exit(126);
        // The array points into the strings of arguments, which must not change between here and
        // execv.
        std::vector<char*> argv{const_cast<char*>(QV_GAME_BINARY)};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(QV_GAME_BINARY, argv.data());
        // Reached only when execv fails; 127 tells that apart from 126, a log that could not be
        // opened.
        _exit(127);
    }
    // The exit status of a copy run to its end, or -1 when it did not exit by itself.
    int Run(std::vector<std::string> arguments, const fs::path& errors) const {
        int status = 0;
        waitpid(Start(std::move(arguments), errors), &status, 0);
        // A copy ended by a signal gives -1, which matches neither the success nor the refusal
        // status the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Waits until the running copy has counted its launch, by which time it holds the folder.
    bool LaunchCounted(int launches) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            // The count must match exactly, so a copy that dies before counting its launch makes
            // this wait run to the deadline and return false.
            if (ReadTotals(store()).launches == launches) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    fs::path directory;
};

TEST_F(SharedDataFolder, ASecondCopyChangesNothingAndACopyKilledHoldingTheFolderNeverBlocksTheNext) {
    const Totals seeded = ReadTotals(store());
    // A day of play outlasts the test, so this copy should end only by the kill below.
    const pid_t first = Start({"--headless", "--seconds", "86400"}, directory / "first.txt");
    ASSERT_TRUE(LaunchCounted(seeded.launches + 1)) << ReadText(directory / "first.txt");
    // execv keeps the process id, so the id returned by fork is the one the refusal message must
    // name.
    const std::string holder = "process " + std::to_string(first) + " holds " + (store() / "store.lock").string();

    const struct {
        const char* mode;
        std::vector<std::string> arguments;
    } seconds[] = {
        {"headless", {"--headless", "--seconds", "2", "--report", (directory / "second.json").string()}},
        {"windowed", {"--seconds", "2"}},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.mode);
        const fs::path errors = directory / (std::string(second.mode) + ".txt");
        EXPECT_EQ(Run(second.arguments, errors), 3);
        EXPECT_NE(ReadText(errors).find("quorvex: Quorvex is already running on this data folder (" + holder + ")"),
                  std::string::npos)
            << ReadText(errors);
    }
    EXPECT_FALSE(fs::exists(directory / "second.json")) << "a copy that does not run reports no run";
    const Totals whileHeld = ReadTotals(store());
    EXPECT_EQ(whileHeld.launches, seeded.launches + 1) << "only the running copy counted itself";
    EXPECT_EQ(whileHeld.coins, seeded.coins);

    // SIGKILL cannot be caught, so the copy gets no chance to release or tidy up anything itself.
    ASSERT_EQ(kill(first, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    // The kill also succeeds on a copy that has already exited but is not yet reaped; only the
    // wait status shows which of the two happened.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first copy ended before it was killed";
    EXPECT_EQ(Run({"--headless", "--seconds", "2"}, directory / "after.txt"), 0) << ReadText(directory / "after.txt");
    const Totals after = ReadTotals(store());
    // The killed copy and this last one each add a launch, the two refused ones none: from 5 the
    // count would go to 7.
    EXPECT_EQ(after.launches, seeded.launches + 2);
    EXPECT_EQ(after.coins, std::to_string(kSeedCoins));
}

// Sets the immutable flag on a file while it lives, which stops writes by root too, where the file system has it.
class ImmutableFile {
public:
    explicit ImmutableFile(fs::path file) : file_(std::move(file)) { Set(true); }
    ~ImmutableFile() { Set(false); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool Holds() const {
        // Tries the effect instead of reading the flag back, because Set ignores its own failures.
        // Nothing is written or truncated by the attempt.
        const int handle = open(file_.c_str(), O_WRONLY | O_APPEND);
        if (handle >= 0) close(handle);
        return handle < 0;
    }

private:
    void Set(bool immutable) const {
        // Read-only access is enough for the flag calls, and it is the only kind still granted
        // when the flag has to be cleared.
        const int handle = open(file_.c_str(), O_RDONLY);
        if (handle < 0) return;
        int flags = 0;
        // The current flags are read first so that the file's other attributes survive the change.
        if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(handle, FS_IOC_SETFLAGS, &flags);
        }
        close(handle);
    }

    fs::path file_;
};

TEST_F(SharedDataFolder, AStoreThatCannotBeWrittenIsPlayedWithItsCoinsAndTheReportSaysNothingIsSaved) {
    const fs::path file = store() / qv::KeyValueStore::kFileName;
    const std::string original = ReadText(file);
    {
        // Must go out of scope before TearDown, which could not delete the file while it is
        // immutable. The skip below also runs the destructor.
        const ImmutableFile immutable(file);
        if (!immutable.Holds()) GTEST_SKIP() << "this file system cannot make a file immutable";
        const nlohmann::json report = qv::testing::PlayHeadless(directory, "wait 1\ndump Modules\n");
        ASSERT_EQ(report["dumps"].size(), 1u) << report.dump();
        EXPECT_EQ(report["dumps"][0]["items"]["Modules"]["totalCoin"], kSeedCoins);
        EXPECT_EQ(report["store"], nlohmann::json({{"location", file.string()}, {"saved", false}}));
    }
    EXPECT_EQ(ReadText(file), original);
}

}  // namespace
