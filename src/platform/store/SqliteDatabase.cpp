/*
 * Opens a SQLite connection and compiles or runs SQL on it, reporting failures as a SqliteStatus.
 * The connection is opened without SQLite's own mutex, so two threads must not use it at once.
 */
#include "platform/store/SqliteDatabase.h"

namespace qv {

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& location, SqliteStatus& status) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(location.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // The message is copied before the close frees it. The mask keeps the primary code:
        // SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR.
        status =
            SqliteStatus{result & 0xff, connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(result)};
        sqlite3_close_v2(connection);
        return nullptr;
    }
    status = SqliteStatus{};
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(connection));
}

// On failure `statement` keeps what it held. Only the first statement in `sql` is compiled.
SqliteStatus SqliteDatabase::Prepare(std::string_view sql, SqliteStatement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (result != SQLITE_OK) return SqliteStatus{result & 0xff, sqlite3_errmsg(connection_)};
    statement = SqliteStatement(prepared);
    return {};
}

SqliteStatus SqliteDatabase::Execute(std::string_view sql) {
    SqliteStatement statement;
    if (SqliteStatus status = Prepare(sql, statement); !status.Ok()) return status;
    return statement.Run();
}

}  // namespace qv
