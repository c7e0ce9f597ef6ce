/*
 * Wraps the cycle of a prepared statement: bind, step through rows, reset. Bind calls return
 * nothing; their first error is remembered and comes out of the next Step, so callers check one
 * status per run. Run does the stepping and the reset together, while callers that read rows use
 * Step and Reset themselves.
 */
#include "platform/store/SqliteStatement.h"

#include <utility>

namespace qv {

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), bindResult_(other.bindResult_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
        bindResult_ = other.bindResult_;
    }
    return *this;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    const int result = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (bindResult_ == SQLITE_OK) bindResult_ = result;
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    const int result = sqlite3_bind_int64(statement_, index, value);
    if (bindResult_ == SQLITE_OK) bindResult_ = result;
}

bool SqliteStatement::Step(SqliteStatus& status) {
    if (bindResult_ != SQLITE_OK) {
        // The statement is not executed with a parameter missing. The text comes from the saved
        // code, as the connection's latest message may belong to a later call.
        status = SqliteStatus{bindResult_ & 0xff, sqlite3_errstr(bindResult_)};
        return false;
    }
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    status = result == SQLITE_DONE ? SqliteStatus{} : StatusOf(result);
    return false;
}

SqliteStatus SqliteStatement::Run() {
    SqliteStatus status;
    while (Step(status)) {}
    Reset();
    return status;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset alone keeps bindings, which would leave pointers to text the caller may since
    // have freed.
    sqlite3_clear_bindings(statement_);
    bindResult_ = SQLITE_OK;
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size because this call may convert the value, and the byte
    // count must describe the converted form. The view lasts only until the next Step or Reset.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

SqliteStatus SqliteStatement::StatusOf(int code) const {
    // The low byte is the primary code, so callers can compare with plain constants: 517
    // (SQLITE_BUSY_SNAPSHOT) becomes 5 (SQLITE_BUSY).
    return SqliteStatus{code & 0xff, sqlite3_errmsg(sqlite3_db_handle(statement_))};
}

}  // namespace qv
