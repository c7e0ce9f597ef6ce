#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>

#include "web/ConnectionPool.h"
#include "web/social/SqlDatabase.h"

namespace qv::web {

// One libpq connection; a connection found broken is reset once before the error is reported.
class PostgresSocialConnection {
public:
    explicit PostgresSocialConnection(const std::string& connectionString);
    PostgresSocialConnection(const PostgresSocialConnection&) = delete;
    PostgresSocialConnection& operator=(const PostgresSocialConnection&) = delete;

    std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters);

private:
    void Command(const std::string& sql);

    struct Finish {
        void operator()(PGconn* connection) const { PQfinish(connection); }
    };
    std::unique_ptr<PGconn, Finish> connection_;
};

// The boards' PostgreSQL database; several service processes may share it.
class PostgresSocialDatabase final : public SqlDatabase {
public:
    PostgresSocialDatabase(const std::string& connectionString, int connections);

    std::vector<SqlRow> Run(std::string_view sql, const std::vector<SqlValue>& parameters) override;

private:
    const std::string connectionString_;
    ConnectionPool<PostgresSocialConnection> pool_;
};

}  // namespace qv::web
