#pragma once

#include <sqlite3.h>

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
    // Copies what it can of the log into the file without waiting for anyone.
    void Checkpoint();

    SqliteQuery& post() { return *post_; }
    SqliteQuery& countryBoard() { return *countryBoard_; }
    SqliteQuery& worldBoard() { return *worldBoard_; }
    SqliteQuery& raceBoard() { return *raceBoard_; }
    SqliteQuery& find() { return *find_; }

private:
    sqlite3* connection_ = nullptr;
    std::unique_ptr<SqliteQuery> post_;
    std::unique_ptr<SqliteQuery> countryBoard_;
    std::unique_ptr<SqliteQuery> worldBoard_;
    std::unique_ptr<SqliteQuery> raceBoard_;
    std::unique_ptr<SqliteQuery> find_;
};

}  // namespace qv::web
