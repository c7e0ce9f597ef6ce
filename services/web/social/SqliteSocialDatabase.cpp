#include "web/social/SqliteSocialDatabase.h"

#include <cctype>

#include "web/ScoreStore.h"
#include "web/social/SocialSchema.h"

namespace qv::web {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// "$N" is a named parameter to SQLite, numbered by first use; "?N" is parameter N whatever the order.
std::string NumberedParameters(std::string_view sql) {
    // For example "VALUES ($2, $1)" becomes "VALUES (?2, ?1)"; left as it was, SQLite would give
    // $2 the first value. The scan does not parse SQL, so a '$' before a digit inside a quoted
    // literal changes too.
    std::string translated(sql);
    for (std::size_t i = 0; i + 1 < translated.size(); ++i) {
        if (translated[i] == '$' && std::isdigit(static_cast<unsigned char>(translated[i + 1]))) translated[i] = '?';
    }
    return translated;
}

}  // namespace

SqliteSocialConnection::SqliteSocialConnection(const std::string& path) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &connection_, kFlags, nullptr) != SQLITE_OK) {
        const std::string reason = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        // A failed open can still leave a handle to release, and the destructor does not run when
        // a constructor throws. The message is copied first because it belongs to the handle;
        // closing null does nothing.
        sqlite3_close(connection_);
        throw StoreError("sqlite: cannot open " + path + ": " + reason);
    }
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    for (const std::string_view pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
        SqliteQuery query(connection_, pragma);
        while (query.Step()) {}
    }
    for (const std::string_view statement : SocialSchema::kCreate) {
        SqliteQuery query(connection_, statement);
        while (query.Step()) {}
    }
}

SqliteSocialConnection::~SqliteSocialConnection() {
    // SQLite refuses to close a connection that still has statements, and as a member this map
    // would otherwise be destroyed only after the close.
    prepared_.clear();
    sqlite3_close(connection_);
}

SqliteQuery& SqliteSocialConnection::Prepared(std::string_view sql) {
    // Only the address is compared, so a buffer refilled with other SQL would get the statement
    // prepared for its earlier text.
    std::unique_ptr<SqliteQuery>& query = prepared_[sql.data()];
    if (!query) query = std::make_unique<SqliteQuery>(connection_, NumberedParameters(sql));
    return *query;
}

std::vector<SqlRow> SqliteSocialConnection::Run(std::string_view sql, const std::vector<SqlValue>& parameters) {
    SqliteQuery& query = Prepared(sql);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite counts parameters from 1: parameters[0] is bound to ?1, written $1 in the
        // statement.
        const int index = static_cast<int>(i + 1);
        std::visit([&](const auto& value) { query.Bind(index, value); }, parameters[i]);
    }
    std::vector<SqlRow> rows;
    const int columns = query.Columns();
    while (query.Step()) {
        SqlRow row;
        for (int column = 0; column < columns; ++column) row.push_back(query.Text(column));
        rows.push_back(std::move(row));
    }
    query.Finish();
    return rows;
}

SqliteSocialDatabase::SqliteSocialDatabase(const std::string& path, int connections)
    : path_(path), pool_(connections, [this] { return std::make_unique<SqliteSocialConnection>(path_); }) {
    // Opening one now creates the tables and reports a bad path at start-up.
    const auto first = pool_.Borrow();
}

std::vector<SqlRow> SqliteSocialDatabase::Run(std::string_view sql, const std::vector<SqlValue>& parameters) {
    const auto connection = pool_.Borrow();
    return connection->Run(sql, parameters);
}

}  // namespace qv::web
