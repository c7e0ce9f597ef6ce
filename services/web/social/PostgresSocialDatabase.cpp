/*
 * Runs the social store's SQL on PostgreSQL through a pool of libpq connections. Each new
 * connection creates the schema under a lock before it is handed out; after that, Run borrows a
 * connection, sends the parameters as text and copies the result into rows of text. Failures are
 * thrown as StoreError.
 */
#include "web/social/PostgresSocialDatabase.h"

#include "web/PostgresConnection.h"
#include "web/ScoreStore.h"
#include "web/social/SocialSchema.h"

namespace qv::web {
namespace {

// Serialises the social tables' creation between processes starting at once (the boards use another key).
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7162535)";

std::string ErrorOf(PGconn* connection) {
    // libpq ends its messages with a newline, which is trimmed here.
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return "postgresql: " + message;
}

bool Succeeded(const PostgresResult& result) {
    return result.Status() == PGRES_COMMAND_OK || result.Status() == PGRES_TUPLES_OK;
}

std::string AsText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<std::int64_t>(value));
}

}  // namespace

PostgresSocialConnection::PostgresSocialConnection(const std::string& connectionString)
    : connection_(PQconnectdb(connectionString.c_str())) {
    if (!connection_) throw StoreError("postgresql: out of memory");
    if (PQstatus(connection_.get()) != CONNECTION_OK) throw StoreError(ErrorOf(connection_.get()));
    Command("SET client_min_messages = warning");
    // The advisory lock lasts until the transaction ends, so it covers every statement up to
    // COMMIT. If one throws, connection_ is destroyed, which closes the connection, and the server
    // rolls back. This runs for each new connection, so the statements must bear being repeated.
    Command("BEGIN");
    Command(kSchemaLock);
    for (const std::string_view statement : SocialSchema::kCreate) Command(std::string(statement));
    Command("COMMIT");
}

void PostgresSocialConnection::Command(const std::string& sql) {
    const PostgresResult result(PQexec(connection_.get(), sql.c_str()));
    if (!Succeeded(result)) throw StoreError(ErrorOf(connection_.get()));
}

std::vector<SqlRow> PostgresSocialConnection::Run(std::string_view sql, const std::vector<SqlValue>& parameters) {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const SqlValue& parameter : parameters) texts.push_back(AsText(parameter));
    // These pointers reach into texts, which must stay alive and unchanged until PQexecParams
    // returns.
    std::vector<const char*> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) values.push_back(text.c_str());
    // Without parameter types the server infers them from the statement; the final 0 asks for
    // results as text.
    const PostgresResult result(PQexecParams(connection_.get(), std::string(sql).c_str(),
                                             static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr,
                                             0));
    if (!Succeeded(result)) {
        // The message is copied before PQreset, which would replace it. The reset serves later
        // calls; this statement is not tried again and its error is still thrown.
        const std::string error = ErrorOf(connection_.get());
        if (PQstatus(connection_.get()) == CONNECTION_BAD) PQreset(connection_.get());
        throw StoreError(error);
    }
    std::vector<SqlRow> rows;
    const int columns = result.Columns();
    for (int row = 0; row < result.Rows(); ++row) {
        SqlRow fields;
        for (int column = 0; column < columns; ++column) fields.push_back(result.Text(row, column));
        rows.push_back(std::move(fields));
    }
    return rows;
}

PostgresSocialDatabase::PostgresSocialDatabase(const std::string& connectionString, int connections)
    : connectionString_(connectionString),
      pool_(connections, [this] { return std::make_unique<PostgresSocialConnection>(connectionString_); }) {
    // Borrowing once here makes a bad connection string or a failing schema show at construction
    // and not at the first request.
    const auto first = pool_.Borrow();
}

std::vector<SqlRow> PostgresSocialDatabase::Run(std::string_view sql, const std::vector<SqlValue>& parameters) {
    // Each call borrows anew and may get another connection, so a transaction cannot be spread
    // over several calls.
    const auto connection = pool_.Borrow();
    return connection->Run(sql, parameters);
}

}  // namespace qv::web
