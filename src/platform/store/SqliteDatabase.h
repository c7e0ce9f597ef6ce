#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SqliteStatement.h"
#include "platform/store/SqliteStatus.h"

namespace qv {

// Owns one SQLite connection. Statements prepared from it must be destroyed before it.
class SqliteDatabase {
public:
    // Opens (creating when missing) the database at `location`, a file path or ":memory:".
    static std::unique_ptr<SqliteDatabase> Open(const std::string& location, SqliteStatus& status);
    ~SqliteDatabase() { sqlite3_close_v2(connection_); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatus Prepare(std::string_view sql, SqliteStatement& statement);
    // Prepares and runs one statement, ignoring its rows.
    SqliteStatus Execute(std::string_view sql);
    bool IsReadOnly() const { return sqlite3_db_readonly(connection_, "main") == 1; }

private:
    explicit SqliteDatabase(sqlite3* connection) : connection_(connection) {}

    sqlite3* connection_;
};

}  // namespace qv
