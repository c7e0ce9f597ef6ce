/*
 * Serves board reads and score uploads from a single SQLite file. A read borrows a pooled
 * connection for the length of the call, binds one of that connection's statements and turns the
 * result into plain rows or a record. An upload leaves the pool alone and blocks in the group
 * writer until its group is committed or refused.
 */
#include "web/SqliteScoreStore.h"

#include "web/SqliteConnection.h"

namespace qv::web {
namespace {

// Bounds a group, and so the time its commit holds the uploads behind it.
constexpr std::size_t kMaxQueuedPosts = 256;

// The statement must already be bound and must yield two text columns and then an integer, in
// BoardRow's order. No matching rows gives an empty vector.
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
    writer_ = std::make_unique<SqliteGroupWriter>(path_, kMaxQueuedPosts);
    // Takes the writer by reference, so the writer is made first; members go in reverse order of
    // declaration, so the checkpointer is destroyed before it.
    checkpointer_ = std::make_unique<SqliteCheckpointer>(path_, *writer_);
}

SqliteScoreStore::~SqliteScoreStore() = default;

void SqliteScoreStore::Post(const ScorePost& post) { writer_->Post(post); }

std::vector<BoardRow> SqliteScoreStore::CountryBoard(std::string_view table, std::string_view country, int limit) {
    const auto connection = pool_.Borrow();
    // An empty country selects the world board. The borrowed connection outlives ReadBoard, which
    // is still stepping that connection's statement.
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
