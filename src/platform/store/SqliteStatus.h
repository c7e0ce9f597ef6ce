#pragma once

#include <sqlite3.h>

#include <string>

namespace qv {

// The outcome of one SQLite call: its primary result code and the connection's message.
struct SqliteStatus {
    int code = SQLITE_OK;
    std::string message;

    bool Ok() const { return code == SQLITE_OK; }
    // The file's content cannot be trusted: not a database, damaged pages, or tables we cannot use.
    bool IsCorruption() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
};

}  // namespace qv
