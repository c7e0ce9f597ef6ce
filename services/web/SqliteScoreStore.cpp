#include "web/SqliteScoreStore.h"

#include "web/SqliteConnection.h"

#include <condition_variable>
#include <cstdio>

namespace qv::web {
namespace {

std::vector<BoardRow> ReadBoard(SqliteQuery& query) {
    std::vector<BoardRow> rows;
    while (query.Step()) rows.push_back({query.Text(0), query.Text(1), query.Integer(2)});
    query.Finish();
    return rows;
}

}  // namespace

SqliteScoreStore::SqliteScoreStore(const std::string& path, int connections)
    : path_(path), pool_(connections, [this] { return std::make_unique<SqliteConnection>(path_); }) {
    // Opening one connection now creates the file and its schema, and reports a bad path at start-up.
    const auto first = pool_.Borrow();
    checkpointConnection_ = std::make_unique<SqliteConnection>(path_);
    checkpointer_ = std::jthread([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
            if (stop.stop_requested()) return;
            try {
                checkpointConnection_->Execute("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const StoreError& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
        }
    });
}

SqliteScoreStore::~SqliteScoreStore() = default;

void SqliteScoreStore::Post(const ScorePost& post) {
    PendingPost pending{post};
    std::unique_lock lock(pendingMutex_);
    pending_.push_back(&pending);
    if (writing_) {
        committed_.wait(lock, [&] { return pending.committed; });
    } else {
        writing_ = true;
        while (!pending_.empty()) {
            std::vector<PendingPost*> group;
            group.swap(pending_);
            lock.unlock();
            Commit(group);
            lock.lock();
            for (PendingPost* waiting : group) waiting->committed = true;
            committed_.notify_all();
        }
        writing_ = false;
    }
    if (!pending.error.empty()) throw StoreError(pending.error);
}

void SqliteScoreStore::Commit(const std::vector<PendingPost*>& group) {
    const auto connection = pool_.Borrow();
    std::string error;
    try {
        connection->Execute("BEGIN IMMEDIATE");
        for (const PendingPost* pending : group) {
            const ScorePost& post = pending->post;
            SqliteQuery& query = connection->post();
            query.Bind(1, post.table).Bind(2, post.idUser).Bind(3, post.name).Bind(4, post.avatar);
            query.Bind(5, post.country).Bind(6, post.score).Bind(7, post.receivedAt).Bind(8, post.win);
            query.Bind(9, post.lose).Bind(10, post.fail);
            query.Step();
            query.Finish();
        }
        connection->Execute("COMMIT");
    } catch (const StoreError& failure) {
        error = failure.what();
        try {
            connection->Execute("ROLLBACK");
        } catch (const StoreError&) {
            // SQLite may have rolled back already; the group fails either way.
        }
    }
    for (PendingPost* pending : group) pending->error = error;
}

std::vector<BoardRow> SqliteScoreStore::CountryBoard(std::string_view table, std::string_view country, int limit) {
    const auto connection = pool_.Borrow();
    if (country.empty()) return ReadBoard(connection->worldBoard().Bind(1, table).Bind(2, std::int64_t{limit}));
    return ReadBoard(connection->countryBoard().Bind(1, table).Bind(2, country).Bind(3, std::int64_t{limit}));
}

std::vector<BoardRow> SqliteScoreStore::RaceBoard(std::string_view table, int limit) {
    const auto connection = pool_.Borrow();
    return ReadBoard(connection->raceBoard().Bind(1, table).Bind(2, std::int64_t{limit}));
}

std::optional<PlayerRecord> SqliteScoreStore::Find(std::string_view table, std::string_view idUser) {
    const auto connection = pool_.Borrow();
    SqliteQuery& query = connection->find().Bind(1, table).Bind(2, idUser);
    std::optional<PlayerRecord> record;
    if (query.Step()) {
        record = PlayerRecord{query.Text(0),    query.Text(1),    query.Text(2),   query.Integer(3),
                              query.Integer(4), query.Integer(5), query.Integer(6)};
    }
    query.Finish();
    return record;
}

}  // namespace qv::web
