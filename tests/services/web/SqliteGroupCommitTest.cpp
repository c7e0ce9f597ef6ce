#include "web/SqliteScoreStore.h"

#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace qv::web {
namespace {

constexpr std::string_view kTable = "useQuorvex";
constexpr std::string_view kPoisoned = "poisoned";

// A second connection of our own: what it reads is in the file, not in the store's memory.
class FileReader {
public:
    explicit FileReader(const std::string& path) { sqlite3_open(path.c_str(), &connection_); }
    ~FileReader() { sqlite3_close(connection_); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // ASSERT_EQ returns from the function when it fails, which is why Run returns nothing.
    void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    bool Holds(const std::string& idUser) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(connection_, "SELECT 1 FROM quorvex_players WHERE board = ?1 AND id_user = ?2", -1, &query,
                           nullptr);
        sqlite3_bind_text(query, 1, kTable.data(), static_cast<int>(kTable.size()), SQLITE_STATIC);
        sqlite3_bind_text(query, 2, idUser.data(), static_cast<int>(idUser.size()), SQLITE_STATIC);
        const bool found = sqlite3_step(query) == SQLITE_ROW;
        sqlite3_finalize(query);
        return found;
    }

private:
    sqlite3* connection_ = nullptr;
};

ScorePost PostOf(std::string idUser, std::int64_t receivedAt) {
    return {.table = std::string(kTable),
            .idUser = std::move(idUser),
            .name = "n",
            .avatar = "Null",
            .country = "VN",
            .score = 10,
            .receivedAt = receivedAt};
}

// Many uploaders at once, one of them always failing in the middle of whatever group it lands in: each upload
// is refused exactly when it is not in the file, the failing one every time, and the writer goes on after.
TEST(SqliteGroupCommitTest, AGroupFailingPartWayRefusesExactlyItsOwnUploads) {
    const qv::test::TempDirectory folder;
    const std::string path = (folder.Path() / "scores.db").string();
    SqliteScoreStore store(path, 4);
    FileReader file(path);
    file.Run(
        "CREATE TRIGGER poison BEFORE INSERT ON quorvex_players WHEN NEW.id_user = 'poisoned'"
        " BEGIN SELECT RAISE(ABORT, 'poisoned upload'); END");

    constexpr int kUploaders = 24;
    constexpr int kRounds = 40;
    std::vector<std::vector<bool>> refused(kUploaders, std::vector<bool>(kRounds));
    std::atomic<std::int64_t> clock{0};
    std::vector<std::thread> uploaders;
    for (int uploader = 0; uploader < kUploaders; ++uploader) {
        uploaders.emplace_back([&, uploader] {
            for (int round = 0; round < kRounds; ++round) {
                const std::string id =
                    uploader == 0 ? std::string(kPoisoned) : std::to_string(uploader) + "-" + std::to_string(round);
                try {
                    store.Post(PostOf(id, ++clock));
                } catch (const StoreError&) {
                    refused[uploader][round] = true;
                }
            }
        });
    }
    for (std::thread& thread : uploaders) thread.join();

    int accepted = 0;
    for (int uploader = 1; uploader < kUploaders; ++uploader) {
        for (int round = 0; round < kRounds; ++round) {
            const std::string id = std::to_string(uploader) + "-" + std::to_string(round);
            EXPECT_NE(refused[uploader][round], file.Holds(id)) << id;
            accepted += refused[uploader][round] ? 0 : 1;
        }
    }
    EXPECT_EQ(refused[0], std::vector<bool>(kRounds, true));
    EXPECT_FALSE(file.Holds(std::string(kPoisoned)));
    EXPECT_GT(accepted, 0);
    store.Post(PostOf("after", ++clock));
    EXPECT_TRUE(file.Holds("after"));
}

}  // namespace
}  // namespace qv::web
