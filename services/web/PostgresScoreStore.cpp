/*
 * Serves each store call with one prepared statement on a connection borrowed from pool_, turning
 * arguments into text parameters and result columns back into fields by position. The board
 * queries share Board. Post also records its outcome in failure_, which WriteFailure hands out; a
 * failed read throws to its caller and leaves failure_ alone.
 */
#include "web/PostgresScoreStore.h"

namespace qv::web {

// The pool's factory reads connectionString_ through this, so that member must stay declared ahead
// of pool_.
PostgresScoreStore::PostgresScoreStore(const std::string& connectionString, int connections)
    : connectionString_(connectionString),
      pool_(connections, [this] { return std::make_unique<PostgresConnection>(connectionString_); }) {
    // Connecting once now creates the schema and reports a wrong connection string at start-up.
    const auto first = pool_.Borrow();
}

void PostgresScoreStore::Post(const ScorePost& post) {
    std::string failure;
    try {
        const auto connection = pool_.Borrow();
        // These ten values fill the statement's parameters by position, so their order must follow
        // the SQL.
        connection->Run(PostgresConnection::Statement::post,
                        {post.table, post.idUser, post.name, post.avatar, post.country, std::to_string(post.score),
                         std::to_string(post.receivedAt), std::to_string(post.win), std::to_string(post.lose),
                         std::to_string(post.fail)});
    } catch (const StoreError& error) {
        failure = error.what();
    }
    const std::scoped_lock lock(failureMutex_);
    // Holds the latest outcome: a success stores an empty string and so clears an earlier failure.
    // The connection was given up at the end of the try block, so the lock never spans database
    // work.
    failure_ = failure;
    if (!failure.empty()) throw StoreError(failure);
}

std::string PostgresScoreStore::WriteFailure() {
    const std::scoped_lock lock(failureMutex_);
    return failure_;
}

std::vector<BoardRow> PostgresScoreStore::CountryBoard(std::string_view table, std::string_view country, int limit) {
    // An empty country selects the world board, whose statement takes two parameters instead of
    // three.
    if (country.empty())
        return Board(PostgresConnection::Statement::worldBoard, {std::string(table), std::to_string(limit)});
    return Board(PostgresConnection::Statement::countryBoard,
                 {std::string(table), std::string(country), std::to_string(limit)});
}

std::vector<BoardRow> PostgresScoreStore::RaceBoard(std::string_view table, int limit) {
    return Board(PostgresConnection::Statement::raceBoard, {std::string(table), std::to_string(limit)});
}

std::optional<PlayerRecord> PostgresScoreStore::Find(std::string_view table, std::string_view idUser) {
    const auto connection = pool_.Borrow();
    const PostgresResult result =
        connection->Run(PostgresConnection::Statement::find, {std::string(table), std::string(idUser)});
    if (result.Rows() == 0) return std::nullopt;
    // Columns 0 to 2 are read as text and 3 to 6 as integers, so the find statement must keep that
    // order.
    return PlayerRecord{result.Text(0, 0),    result.Text(0, 1),    result.Text(0, 2),   result.Integer(0, 3),
                        result.Integer(0, 4), result.Integer(0, 5), result.Integer(0, 6)};
}

std::vector<BoardRow> PostgresScoreStore::Board(PostgresConnection::Statement statement,
                                                const std::vector<std::string>& parameters) {
    const auto connection = pool_.Borrow();
    const PostgresResult result = connection->Run(statement, parameters);
    std::vector<BoardRow> rows;
    rows.reserve(static_cast<std::size_t>(result.Rows()));
    // Rows keep the order the server sent, so ranking and limit are the statement's work.
    for (int row = 0; row < result.Rows(); ++row) {
        rows.push_back({result.Text(row, 0), result.Text(row, 1), result.Integer(row, 2)});
    }
    return rows;
}

}  // namespace qv::web
