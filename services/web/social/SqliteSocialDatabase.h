#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "web/ConnectionPool.h"
#include "web/SqliteConnection.h"
#include "web/social/SqlDatabase.h"

namespace qv::web {

// One SQLite connection with the statements it has run kept prepared.
class SqliteSocialConnection {
public:
    explicit SqliteSocialConnection(const std::string& path);
    ~SqliteSocialConnection();
    SqliteSocialConnection(const SqliteSocialConnection&) = delete;
    SqliteSocialConnection& operator=(const SqliteSocialConnection&) = delete;

    std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters);

private:
    SqliteQuery& Prepared(std::string_view sql);

    sqlite3* connection_ = nullptr;
    // By the statement's address: statements are constants.
    std::map<const char*, std::unique_ptr<SqliteQuery>> prepared_;
};

// The boards' SQLite file, shared with them (WAL lets the two sets of connections read side by side).
class SqliteSocialDatabase final : public SqlDatabase {
public:
    SqliteSocialDatabase(const std::string& path, int connections);

    std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters) override;

private:
    const std::string path_;
    ConnectionPool<SqliteSocialConnection> pool_;
};

}  // namespace qv::web
