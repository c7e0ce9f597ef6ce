/*
 * Opens a database session that is ready for the store's queries, and runs them by enum value. The
 * constructor connects, creates the schema under a lock and then prepares the statements; Run
 * executes one of them. Failures leave as StoreError with libpq's message, and Run also tries to
 * revive a lost connection for the next call.
 */
#include "web/PostgresConnection.h"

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

// A null result counts as failure too, because libpq reports a fatal error status for it.
bool Succeeded(const PostgresResult& result) {
    return result.Status() == PGRES_COMMAND_OK || result.Status() == PGRES_TUPLES_OK;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& connectionString)
    : connection_(PQconnectdb(connectionString.c_str())) {
    // libpq's message names the host and the reason, never the password.
    if (!connection_) throw StoreError("postgresql: out of memory");
    if (PQstatus(connection_.get()) != CONNECTION_OK) throw StoreError(ErrorOf(connection_.get()));
    Command("SET client_min_messages = warning");
    Command("BEGIN");
    // The lock belongs to the transaction, so it must be taken after BEGIN and is released by
    // COMMIT. If a command throws, destroying the connection ends the session, which rolls back
    // and frees the lock.
    Command(kSchemaLock);
    for (const std::string_view statement : StoreSchema::kCreate) Command(std::string(statement));
    Command("COMMIT");
    // Comes after the schema is created because the server resolves table names while preparing.
    Prepare();
}

void PostgresConnection::Prepare() {
    for (const Prepared& statement : kStatements) {
        const PostgresResult result(
            PQprepare(connection_.get(), statement.name, std::string(statement.sql).c_str(), 0, nullptr));
        if (!Succeeded(result)) throw StoreError(ErrorOf(connection_.get()));
    }
}

void PostgresConnection::Command(const std::string& sql) {
    const PostgresResult result(PQexec(connection_.get(), sql.c_str()));
    if (!Succeeded(result)) throw StoreError(ErrorOf(connection_.get()));
}

PostgresResult PostgresConnection::Run(Statement statement, const std::vector<std::string>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    // The pointers borrow from the caller's strings, which stay alive through the call.
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    const char* name = kStatements[static_cast<std::size_t>(statement)].name;
    PostgresResult result(PQexecPrepared(connection_.get(), name, static_cast<int>(values.size()), values.data(),
                                         nullptr, nullptr, 0));
    if (Succeeded(result)) return result;
    // Copied before the reset, which would replace the connection's message.
    const std::string error = ErrorOf(connection_.get());
    if (PQstatus(connection_.get()) == CONNECTION_BAD) {
        PQreset(connection_.get());
        // Prepared statements belong to a session and are lost with it. The failed statement is
        // not run again; the caller still gets the error, and a later call finds the connection
        // usable.
        if (PQstatus(connection_.get()) == CONNECTION_OK) Prepare();
    }
    throw StoreError(error);
}

}  // namespace qv::web
