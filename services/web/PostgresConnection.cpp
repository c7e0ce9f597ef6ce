/*
 * Keeps a libpq session ready for the score store: it connects, creates the schema, prepares
 * kStatements and then runs them by name. Commands go out through libpq's asynchronous calls and
 * meet in Await, which polls the socket so that a silent server cannot hold a command past
 * kReplyDeadline. Failures surface as StoreError. After a timeout the next Run reconnects and
 * repeats SetUp before sending its statement, since settings and prepared statements end with the
 * old server session.
 */
#include "web/PostgresConnection.h"

#include <poll.h>

#include <array>
#include <string_view>

#include "web/ScoreStore.h"
#include "web/StoreSchema.h"

namespace qv::web {
namespace {

// A constant of this service alone: serialises schema creation between processes starting at once.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7162534)";

struct Prepared {
    const char* name;
    std::string_view sql;
};
// In the order of PostgresConnection::Statement.
constexpr std::array<Prepared, 5> kStatements = {{
    {"post", StoreSchema::kPost},
    {"country_board", StoreSchema::kCountryBoard},
    {"world_board", StoreSchema::kWorldBoard},
    {"race_board", StoreSchema::kRaceBoard},
    {"find", StoreSchema::kFind},
}};

std::string ErrorOf(PGconn* connection) {
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return "postgresql: " + message;
}

// Commands end with the first status and queries, even those without rows, with the second. A null
// result reads as a fatal error and so fails.
bool Succeeded(const PostgresResult& result) {
    return result.Status() == PGRES_COMMAND_OK || result.Status() == PGRES_TUPLES_OK;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& connectionString) {
    // Given first, so that a connect_timeout in the connection string wins.
    const char* const keywords[] = {"connect_timeout", "dbname", nullptr};
    const char* const values[] = {kConnectSeconds, connectionString.c_str(), nullptr};
    // The final 1 makes libpq expand dbname as a whole connection string, whose settings override
    // the keywords listed before it.
    connection_.reset(PQconnectdbParams(keywords, values, 1));
    // libpq's message names the host and the reason, never the password.
    if (!connection_) throw StoreError("postgresql: out of memory");
    if (PQstatus(connection_.get()) != CONNECTION_OK) throw StoreError(ErrorOf(connection_.get()));
    SetUp();
}

void PostgresConnection::SetUp() {
    Command("SET client_min_messages = warning");
    Command(kStatementTimeout);
    // The advisory lock lasts until COMMIT, so another process starting at once waits, then finds
    // the schema in place. Prepare comes last because the server checks statements against
    // existing tables.
    Command("BEGIN");
    Command(kSchemaLock);
    for (const std::string_view statement : StoreSchema::kCreate) Command(std::string(statement));
    Command("COMMIT");
    Prepare();
}

void PostgresConnection::Reconnect() {
    PQreset(connection_.get());
    if (PQstatus(connection_.get()) != CONNECTION_OK) throw StoreError(ErrorOf(connection_.get()));
    broken_ = false;
    SetUp();
}

void PostgresConnection::Prepare() {
    for (const Prepared& statement : kStatements) {
        const std::string sql(statement.sql);
        const PostgresResult result = Await(PQsendPrepare(connection_.get(), statement.name, sql.c_str(), 0, nullptr));
        if (!Succeeded(result)) throw StoreError(ErrorOf(connection_.get()));
    }
}

void PostgresConnection::Command(const std::string& sql) {
    const PostgresResult result = Await(PQsendQuery(connection_.get(), sql.c_str()));
    if (!Succeeded(result)) throw StoreError(ErrorOf(connection_.get()));
}

PostgresResult PostgresConnection::Await(bool sent) {
    PGconn* connection = connection_.get();
    if (!sent) throw StoreError(ErrorOf(connection));
    const auto deadline = std::chrono::steady_clock::now() + kReplyDeadline;
    const auto wait = [&](short events) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd socket{PQsocket(connection), events, 0};
        // A negative timeout would make poll wait forever, so spent time is tested first.
        if (left.count() <= 0 || ::poll(&socket, 1, static_cast<int>(left.count())) <= 0) {
            // The late reply could still arrive and be taken for the next statement's, so Run must
            // reset the connection first.
            broken_ = true;
            throw StoreError("postgresql: no reply within " + std::to_string(kReplyDeadline.count()) + " ms");
        }
    };
    for (int flushed = PQflush(connection); flushed != 0; flushed = PQflush(connection)) {
        if (flushed < 0) throw StoreError(ErrorOf(connection));
        wait(POLLOUT);
    }
    while (PQisBusy(connection)) {
        wait(POLLIN);
        if (!PQconsumeInput(connection)) throw StoreError(ErrorOf(connection));
    }
    PostgresResult last(nullptr);
    // libpq takes no new command until PQgetResult has returned null, so every result is read and
    // only the last kept.
    for (PGresult* result = PQgetResult(connection); result; result = PQgetResult(connection)) {
        last = PostgresResult(result);
        // Called while busy, the next PQgetResult would block with no deadline.
        while (PQisBusy(connection)) {
            wait(POLLIN);
            if (!PQconsumeInput(connection)) throw StoreError(ErrorOf(connection));
        }
    }
    return last;
}

PostgresResult PostgresConnection::Run(Statement statement, const std::vector<std::string>& parameters) {
    // A failed statement is not repeated here: its caller gets the error, and the next call finds
    // the connection broken and reconnects.
    if (broken_ || PQstatus(connection_.get()) == CONNECTION_BAD) Reconnect();
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    const char* name = kStatements[static_cast<std::size_t>(statement)].name;
    PostgresResult result = Await(PQsendQueryPrepared(connection_.get(), name, static_cast<int>(values.size()),
                                                      values.data(), nullptr, nullptr, 0));
    if (Succeeded(result)) return result;
    throw StoreError(ErrorOf(connection_.get()));
}

}  // namespace qv::web
