#include "web/SqliteConnection.h"

#include <thread>

#include "web/ScoreStore.h"
#include "web/StoreSchema.h"

namespace qv::web {
namespace {

constexpr int kBusyTimeoutMs = 5000;

[[noreturn]] void Fail(sqlite3* connection, std::string_view what) {
    throw StoreError("sqlite: " + std::string(what) + ": " + sqlite3_errmsg(connection));
}

}  // namespace

SqliteQuery::SqliteQuery(sqlite3* connection, std::string_view sql) : connection_(connection) {
    if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
        Fail(connection, "prepare");
    }
}

SqliteQuery::~SqliteQuery() { sqlite3_finalize(statement_); }

SqliteQuery& SqliteQuery::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK) {
        Fail(connection_, "bind");
    }
    return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(connection_, "bind");
    return *this;
}

bool SqliteQuery::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Finish();
    Fail(connection_, "step");
}

void SqliteQuery::Finish() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string SqliteQuery::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
}

SqliteConnection::SqliteConnection(const std::string& path) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &connection_, kFlags, nullptr) != SQLITE_OK) {
        const std::string reason = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        throw StoreError("sqlite: cannot open " + path + ": " + reason);
    }
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    // A new file only (an existing one keeps its pages): each upload changes a few rows in far-apart pages, and
    // every changed page goes whole into the log, so small pages write a quarter of what 4 KiB ones do.
    Execute("PRAGMA page_size = 1024");
    // WAL lets readers run beside the writer; NORMAL syncs at checkpoints, which WAL keeps consistent.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    // The store's own thread checkpoints; an upload never does.
    Execute("PRAGMA wal_autocheckpoint = 0");
    // No memory-mapped reads: a mapped file changed or cut under the service would kill it with SIGBUS.
    Execute("PRAGMA mmap_size = 0");
    for (const std::string_view statement : StoreSchema::kCreate) Execute(statement);
    post_ = std::make_unique<SqliteQuery>(connection_, StoreSchema::kPost);
    countryBoard_ = std::make_unique<SqliteQuery>(connection_, StoreSchema::kCountryBoard);
    worldBoard_ = std::make_unique<SqliteQuery>(connection_, StoreSchema::kWorldBoard);
    raceBoard_ = std::make_unique<SqliteQuery>(connection_, StoreSchema::kRaceBoard);
    find_ = std::make_unique<SqliteQuery>(connection_, StoreSchema::kFind);
}

SqliteConnection::~SqliteConnection() {
    post_.reset();
    countryBoard_.reset();
    worldBoard_.reset();
    raceBoard_.reset();
    find_.reset();
    sqlite3_close(connection_);
}

void SqliteConnection::Execute(std::string_view sql) {
    SqliteQuery query(connection_, sql);
    while (query.Step()) {}
}

void SqliteConnection::WaitBriefly(std::chrono::microseconds step, int maxWaits) {
    waitStep_ = step;
    maxWaits_ = maxWaits;
    sqlite3_busy_handler(
        connection_,
        [](void* self, int waited) {
            const auto& connection = *static_cast<const SqliteConnection*>(self);
            if (waited >= connection.maxWaits_) return 0;
            std::this_thread::sleep_for(connection.waitStep_);
            return 1;
        },
        this);
}

SqliteConnection::CheckpointResult SqliteConnection::Checkpoint(int mode) {
    CheckpointResult done;
    const int result = sqlite3_wal_checkpoint_v2(connection_, nullptr, mode, &done.logFrames, &done.copiedFrames);
    // Busy: another connection is checkpointing at this moment, or a reader holds an old snapshot.
    if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(connection_, "checkpoint");
    return done;
}

}  // namespace qv::web
