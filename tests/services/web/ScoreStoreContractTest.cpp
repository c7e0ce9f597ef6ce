/*
 * One set of tests runs against both the SQLite and the Postgres store, so the two engines must
 * agree on every rule checked here. The fixture opens a store through the Stores type, gives the
 * test a table name of its own and builds uploads with rising times. Tests then write through
 * ScoreStore and read back records and boards. A rule added here binds both engines.
 */
#include "web/PostgresScoreStore.h"
#include "web/SqliteScoreStore.h"

#include "platform/device/TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace qv::web {
namespace {

// A SQLite file of its own per test, in the fixture's folder (removed after the store with the WAL files).
struct SqliteStores {
    static std::unique_ptr<ScoreStore> Open(const std::filesystem::path& folder) {
        return std::make_unique<SqliteScoreStore>((folder / "scores.db").string(), 4);
    }
};

// The cluster test.sh starts; tests share it and keep apart by table. CI must not pass without it.
struct PostgresStores {
    static std::unique_ptr<ScoreStore> Open(const std::filesystem::path&) {
        const char* connection = std::getenv("QV_TEST_POSTGRES");
        // A null store means that no cluster is configured. SetUp turns it into a failure on CI
        // and a skip elsewhere.
        if (!connection || !*connection) return nullptr;
        return std::make_unique<PostgresScoreStore>(connection, 4);
    }
};

template <typename Stores>
class ScoreStoreContractTest : public testing::Test {
protected:
    // FAIL and GTEST_SKIP return from SetUp, and googletest then leaves out the test body, so no
    // test runs with a null store_.
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        store_ = Stores::Open(folder_.Path());
        if (!store_) {
            if (std::getenv("CI")) FAIL() << "QV_TEST_POSTGRES is not set: test.sh starts the cluster";
            GTEST_SKIP() << "QV_TEST_POSTGRES is not set (test.sh sets it)";
        }
        // The tests leave their rows in the shared cluster. The test name, process id and random
        // number keep a run from meeting rows of an earlier or parallel one.
        table_ =
            std::string(test->name()) + "-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}());
    }

    // Each call takes the next time value, so the order in which uploads are built is the order in
    // which the store sees them as received. Tests on ties depend on this.
    ScorePost Post(const std::string& idUser, std::int64_t score, std::string country = "VN") {
        return {.table = table_,
                .idUser = idUser,
                .name = "name-" + idUser,
                .avatar = "Null",
                .country = std::move(country),
                .score = score,
                .receivedAt = ++time_};
    }
    std::vector<std::int64_t> Scores(const std::vector<BoardRow>& rows) const {
        std::vector<std::int64_t> scores;
        for (const BoardRow& row : rows) scores.push_back(row.score);
        return scores;
    }
    std::vector<std::string> Names(const std::vector<BoardRow>& rows) const {
        std::vector<std::string> names;
        for (const BoardRow& row : rows) names.push_back(row.name);
        return names;
    }

    // Members are destroyed in reverse order, so the folder must stay above store_: the database
    // is closed before its files are deleted.
    const qv::test::TempDirectory folder_;
    std::unique_ptr<ScoreStore> store_;
    std::string table_;
    std::int64_t time_ = 1'700'000'000'000'000;
};

using Engines = testing::Types<SqliteStores, PostgresStores>;
// Every TYPED_TEST runs once per engine. The tests reach fixture members through this-> because
// the base class depends on the template parameter, and plain names would not be found.
TYPED_TEST_SUITE(ScoreStoreContractTest, Engines);

TYPED_TEST(ScoreStoreContractTest, KeepsOneRecordPerPlayerAndTableWithTheBestScore) {
    this->store_->Post(this->Post("p1", 5000));
    // The later upload has a lower score but a new name, avatar and country. The record must keep
    // 5000 and still take over the other three, so the best score and the latest profile follow
    // different rules.
    ScorePost later = this->Post("p1", 3000, "FR");
    later.name = "renamed";
    later.avatar = "http://a.example/new.png";
    this->store_->Post(later);
    ScorePost otherTable = this->Post("p1", 100);
    otherTable.table += "-other";
    this->store_->Post(otherTable);

    const std::optional<PlayerRecord> record = this->store_->Find(this->table_, "p1");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (PlayerRecord{"renamed", "http://a.example/new.png", "FR", 5000, 0, 0, 0}));
    EXPECT_EQ(this->store_->Find(otherTable.table, "p1")->score, 100);
    // Two uploads by one player give one row, and the upload to the other table is not counted.
    EXPECT_EQ(this->store_->CountryBoard(this->table_, "", 30).size(), 1u);
    EXPECT_FALSE(this->store_->Find(this->table_, "nobody"));
}

TYPED_TEST(ScoreStoreContractTest, AddsRaceResultsToThePlayersTotals) {
    struct Upload {
        std::int64_t win, lose, fail;
    };
    // The columns add up to 4 wins, 3 losses and 1 failure. Keeping the last upload would give 0,
    // 0, 0, and keeping the largest would give 3, 2, 1, so only a sum passes.
    const Upload uploads[] = {{1, 0, 0}, {0, 2, 0}, {3, 1, 1}, {0, 0, 0}};
    for (const Upload& upload : uploads) {
        ScorePost post = this->Post("racer", 100);
        post.win = upload.win, post.lose = upload.lose, post.fail = upload.fail;
        this->store_->Post(post);
    }
    const PlayerRecord record = *this->store_->Find(this->table_, "racer");
    EXPECT_EQ(record.wins, 4);
    EXPECT_EQ(record.loses, 3);
    EXPECT_EQ(record.fails, 1);
}

TYPED_TEST(ScoreStoreContractTest, OrdersBoardsByScoreThenByWhoReachedItFirst) {
    this->store_->Post(this->Post("first-at-5000", 5000));
    this->store_->Post(this->Post("top", 9000));
    this->store_->Post(this->Post("raised-to-5000", 4000));
    this->store_->Post(this->Post("low", 4000));
    // Reaching 5000 after first-at-5000 did, so it comes second.
    this->store_->Post(this->Post("raised-to-5000", 5000));
    // Posting the same best again does not move a player back in line.
    this->store_->Post(this->Post("first-at-5000", 5000));

    // The tie at 5000 is decided by when that score was reached: first-at-5000 in upload 1,
    // raised-to-5000 in upload 5. Ordering by the latest upload would swap them, because
    // first-at-5000 posted again in upload 6.
    const std::vector<BoardRow> rows = this->store_->CountryBoard(this->table_, "VN", 30);
    EXPECT_EQ(this->Names(rows),
              (std::vector<std::string>{"name-top", "name-first-at-5000", "name-raised-to-5000", "name-low"}));
    EXPECT_EQ(this->Scores(rows), (std::vector<std::int64_t>{9000, 5000, 5000, 4000}));
}

TYPED_TEST(ScoreStoreContractTest, BoardsHoldAtMostTheLimitAndOnlyTheCountryAsked) {
    // The scores are 0, 100, 200, 300 and 400, uploaded from lowest to highest, so a limit of 3
    // must cut after sorting to give 400, 300, 200.
    for (int i = 0; i < 5; ++i) this->store_->Post(this->Post("vn" + std::to_string(i), 100 * i, "VN"));
    this->store_->Post(this->Post("fr", 10'000, "FR"));
    // A player without a country appears on no country's board, only on the board of everyone,
    // which an empty country asks for.
    this->store_->Post(this->Post("unknown", 20'000, ""));

    EXPECT_EQ(this->Scores(this->store_->CountryBoard(this->table_, "VN", 3)),
              (std::vector<std::int64_t>{400, 300, 200}));
    EXPECT_EQ(this->Scores(this->store_->CountryBoard(this->table_, "FR", 30)), (std::vector<std::int64_t>{10'000}));
    EXPECT_TRUE(this->store_->CountryBoard(this->table_, "JP", 30).empty());
    // No country known: the board of everyone.
    EXPECT_EQ(this->Scores(this->store_->CountryBoard(this->table_, "", 2)),
              (std::vector<std::int64_t>{20'000, 10'000}));
}

TYPED_TEST(ScoreStoreContractTest, RaceBoardRanksRacersByWins) {
    const std::pair<const char*, std::int64_t> racers[] = {{"two", 2}, {"none", 0}, {"five", 5}, {"two-later", 2}};
    for (const auto& [idUser, wins] : racers) {
        ScorePost post = this->Post(idUser, 1);
        post.win = wins;
        // The loss makes "none" a racer with 0 wins, so it is listed last rather than left out.
        post.lose = 1;
        this->store_->Post(post);
    }
    // The high score must not matter: without a win, loss or failure this player does not belong
    // on the race board.
    this->store_->Post(this->Post("never-raced", 99'999));

    const std::vector<BoardRow> rows = this->store_->RaceBoard(this->table_, 30);
    EXPECT_EQ(this->Names(rows), (std::vector<std::string>{"name-five", "name-two", "name-two-later", "name-none"}));
    // On the race board the score of a row holds the number of wins, not the points.
    EXPECT_EQ(this->Scores(rows), (std::vector<std::int64_t>{5, 2, 2, 0}));
    EXPECT_EQ(this->store_->RaceBoard(this->table_, 1).size(), 1u);
}

TYPED_TEST(ScoreStoreContractTest, StoresInjectionTextsVerbatim) {
    // The texts mix quotes, comment marks, backslashes, format codes and the placeholder styles $1
    // and ?1. Each is used as player id, name and part of the avatar, so it has to survive both as
    // a key and as a value.
    const std::string texts[] = {
        "' OR '1'='1",   "Robert') DROP TABLE quorvex_players--",
        "$1 $2",         "\\x27\\\\",
        "%s%n%x",        "?1 ?2",
        "\" OR \"\"=\"", "名前' --",
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        ScorePost post = this->Post(texts[i], static_cast<std::int64_t>(i));
        post.name = texts[i];
        post.avatar = "http://a.example/" + texts[i];
        this->store_->Post(post);
    }
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::optional<PlayerRecord> record = this->store_->Find(this->table_, texts[i]);
        ASSERT_TRUE(record) << texts[i];
        EXPECT_EQ(record->name, texts[i]);
        EXPECT_EQ(record->avatar, "http://a.example/" + texts[i]);
    }
    // Eight rows for eight texts show that no two ids were merged and that the table is still
    // intact.
    EXPECT_EQ(this->store_->CountryBoard(this->table_, "VN", 100).size(), std::size(texts));
}

}  // namespace
}  // namespace qv::web
