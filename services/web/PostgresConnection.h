#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv::web {

// A query's result, cleared when it goes.
class PostgresResult {
public:
    explicit PostgresResult(PGresult* result) : result_(result) {}

    ExecStatusType Status() const { return PQresultStatus(result_.get()); }
    int Rows() const { return PQntuples(result_.get()); }
    int Columns() const { return PQnfields(result_.get()); }
    std::string Text(int row, int column) const { return PQgetvalue(result_.get(), row, column); }
    std::int64_t Integer(int row, int column) const { return std::stoll(PQgetvalue(result_.get(), row, column)); }

private:
    struct Clear {
        void operator()(PGresult* result) const { PQclear(result); }
    };
    std::unique_ptr<PGresult, Clear> result_;
};

// One libpq connection with the store's statements prepared on it. A connection found broken is reset once and
// its statements prepared again before the error is reported.
class PostgresConnection {
public:
    enum class Statement { post, countryBoard, worldBoard, raceBoard, find };

    explicit PostgresConnection(const std::string& connectionString);
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs a prepared statement with text parameters; throws StoreError when it fails.
    PostgresResult Run(Statement statement, const std::vector<std::string>& parameters);

private:
    void Prepare();
    void Command(const std::string& sql);

    struct Finish {
        void operator()(PGconn* connection) const { PQfinish(connection); }
    };
    std::unique_ptr<PGconn, Finish> connection_;
};

}  // namespace qv::web
