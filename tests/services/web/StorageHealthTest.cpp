#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "ServiceClient.h"
#include "ServiceUnderTest.h"

namespace qv::web::test {
namespace {

constexpr const char* kTable = "useQuorvex";

void RunSql(const std::string& path, const char* sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// /health speaks for uploads too: while they fail (a full disk, here a trigger failing like one) it says so,
// and it is well again once an upload is stored.
TEST(StorageHealthTest, HealthIsUnavailableWhileUploadsFailAndWellOnceOneIsStored) {
    ServiceSettings settings;
    settings.addressRate = 0;
    settings.playerRate = 0;
    ServiceUnderTest service(settings);
    ServiceClient client(service.BaseUrl());
    ASSERT_EQ(client.Get("health").body, "OK");
    RunSql(service.DatabasePath(),
           "CREATE TRIGGER full BEFORE INSERT ON quorvex_players"
           " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    EXPECT_EQ(client.PostScore(kTable, "p", "P", "Null", 1, "VN").status, 503);
    const ServiceClient::Reply sick = client.Get("health");
    EXPECT_EQ(sick.status, 503);
    EXPECT_NE(sick.refusal.find("disk is full"), std::string::npos) << sick.refusal;
    RunSql(service.DatabasePath(), "DROP TRIGGER full");
    EXPECT_EQ(client.PostScore(kTable, "p", "P", "Null", 1, "VN").body, "Done");
    EXPECT_EQ(client.Get("health").body, "OK");
}

bool SetImmutable(const std::string& path, bool immutable) {
    const std::string command = std::string("chattr ") + (immutable ? "+i '" : "-i '") + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// A file that cannot be written when the service starts is opened again once it can be.
TEST(StorageHealthTest, AStoreStartedOnAnUnwritableFileWritesOnceItCan) {
    const qv::test::TempDirectory folder;
    const std::string path = (folder.Path() / "scores.db").string();
    SqliteScoreStore(path, 2).Post({.table = kTable, .idUser = "before", .name = "B", .avatar = "Null", .score = 1});
    if (!SetImmutable(path, true)) GTEST_SKIP() << "chattr +i is not available here";
    {
        SqliteScoreStore store(path, 2);
        EXPECT_NE(store.WriteFailure(), "");
        EXPECT_THROW(store.Post({.table = kTable, .idUser = "during", .name = "D", .avatar = "Null", .score = 2}),
                     StoreError);
        EXPECT_TRUE(store.Find(kTable, "before")) << "reads still work";
        ASSERT_TRUE(SetImmutable(path, false));
        store.Post({.table = kTable, .idUser = "after", .name = "A", .avatar = "Null", .score = 3});
        EXPECT_EQ(store.WriteFailure(), "");
        EXPECT_TRUE(store.Find(kTable, "after"));
    }
    SetImmutable(path, false);
}

// The files made immutable under a store that is writing (its log index is memory-mapped): uploads fail cleanly,
// the process lives, and once the files are writable again uploads are stored.
TEST(StorageHealthTest, FilesMadeImmutableUnderLoadFailUploadsWithoutKillingTheProcess) {
    const qv::test::TempDirectory folder;
    const std::string path = (folder.Path() / "scores.db").string();
    SqliteScoreStore store(path, 4);
    store.Post({.table = kTable, .idUser = "first", .name = "F", .avatar = "Null", .score = 1});
    const std::vector<std::string> files = {path, path + "-wal", path + "-shm"};
    std::atomic<bool> loading = true;
    std::atomic<int> refused = 0;
    std::vector<std::thread> uploaders;
    for (int uploader = 0; uploader < 8; ++uploader) {
        uploaders.emplace_back([&, uploader] {
            for (int round = 0; loading; ++round) {
                try {
                    store.Post({.table = kTable,
                                .idUser = std::to_string(uploader) + "-" + std::to_string(round % 500),
                                .name = "N",
                                .avatar = "Null",
                                .score = round});
                    store.CountryBoard(kTable, "", 10);
                } catch (const StoreError&) {
                    ++refused;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    bool immutable = true;
    for (const std::string& file : files) immutable = SetImmutable(file, true) && immutable;
    if (immutable) std::this_thread::sleep_for(std::chrono::seconds(3));
    for (const std::string& file : files) SetImmutable(file, false);
    loading = false;
    for (std::thread& thread : uploaders) thread.join();
    if (!immutable) GTEST_SKIP() << "chattr +i is not available here";
    EXPECT_GT(refused, 0);
    store.Post({.table = kTable, .idUser = "after", .name = "A", .avatar = "Null", .score = 1});
    EXPECT_TRUE(store.Find(kTable, "after"));
}

}  // namespace
}  // namespace qv::web::test
