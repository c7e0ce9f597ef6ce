#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string_view>

#include "platform/store/SqliteStatus.h"

namespace qv {

// Owns one prepared statement. Bound text is not copied: it must outlive the Step or Run that uses it.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);

    // True while a result row is ready; false when done or failed, and then `status` tells which.
    bool Step(SqliteStatus& status);
    // Steps to completion, ignoring rows, and makes the statement ready for its next use.
    SqliteStatus Run();
    void Reset();

    int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
    std::string_view ColumnText(int column) const;
    std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    SqliteStatus StatusOf(int code) const;

    sqlite3_stmt* statement_ = nullptr;
    int bindResult_ = SQLITE_OK;
};

}  // namespace qv
