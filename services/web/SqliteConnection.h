#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv::web {

// One prepared statement, reset and cleared after every use so the next borrower starts clean.
class SqliteQuery {
public:
    SqliteQuery(sqlite3* connection, std::string_view sql);
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    // Bound text must outlive the steps that follow.
    SqliteQuery& Bind(int index, std::string_view text);
    SqliteQuery& Bind(int index, std::int64_t value);
    // True while a row is ready; throws StoreError when the statement fails.
    bool Step();
    void Finish();

    std::string Text(int column) const;
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    int Columns() const { return sqlite3_column_count(statement_); }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// An open SQLite file with the store's statements prepared on it.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(std::string_view sql);
    struct CheckpointResult {
        int logFrames = 0;
        int copiedFrames = 0;
    };
    // SQLITE_CHECKPOINT_PASSIVE copies what it can of the log into the file without waiting for anyone;
    // SQLITE_CHECKPOINT_TRUNCATE waits for the writer, copies all of it and empties the log.
    CheckpointResult Checkpoint(int mode);
    // Waits for a lock in steps of `step`, `maxWaits` times at most, in place of the usual waits of
    // milliseconds: for a connection whose waits hold others back.
    void WaitBriefly(std::chrono::microseconds step, int maxWaits);
    // Opened read-only (the file could not be opened for writing).
    bool ReadOnly() const { return sqlite3_db_readonly(connection_, "main") == 1; }

    SqliteQuery& post() { return *post_; }
    SqliteQuery& countryBoard() { return *countryBoard_; }
    SqliteQuery& worldBoard() { return *worldBoard_; }
    SqliteQuery& raceBoard() { return *raceBoard_; }
    SqliteQuery& find() { return *find_; }

private:
    sqlite3* connection_ = nullptr;
    std::chrono::microseconds waitStep_{0};
    int maxWaits_ = 0;
    std::unique_ptr<SqliteQuery> post_;
    std::unique_ptr<SqliteQuery> countryBoard_;
    std::unique_ptr<SqliteQuery> worldBoard_;
    std::unique_ptr<SqliteQuery> raceBoard_;
    std::unique_ptr<SqliteQuery> find_;
};

}  // namespace qv::web
