#pragma once

#include <libpq-fe.h>

#include <chrono>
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

// One libpq connection with the store's statements prepared on it. Nothing waits for the server without a bound:
// connecting gives up after kConnectSeconds, the server ends a statement after kStatementTimeout, and a server
// that does not answer at all (frozen, cut off) is given up after kReplyDeadline. A connection found broken or
// given up is connected again, and its statements prepared again, before its next statement.
class PostgresConnection {
public:
    enum class Statement { post, countryBoard, worldBoard, raceBoard, find };
    static constexpr const char* kConnectSeconds = "2";
    static constexpr const char* kStatementTimeout = "SET statement_timeout = '2s'";
    static constexpr std::chrono::milliseconds kReplyDeadline{3000};

    explicit PostgresConnection(const std::string& connectionString);
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs a prepared statement with text parameters; throws StoreError when it fails.
    PostgresResult Run(Statement statement, const std::vector<std::string>& parameters);

private:
    void Prepare();
    void Command(const std::string& sql);
    // The last result of what was just sent, once it is all in; throws StoreError past kReplyDeadline.
    PostgresResult Await(bool sent);
    void Reconnect();
    void SetUp();

    struct Finish {
        void operator()(PGconn* connection) const { PQfinish(connection); }
    };
    std::unique_ptr<PGconn, Finish> connection_;
    // Set when a reply was given up: the connection is out of step and is made again before any other use.
    bool broken_ = false;
};

}  // namespace qv::web
