#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/store/FileQuarantine.h"
#include "platform/store/SqliteDatabase.h"

namespace qv {

struct KeyValueStore::Connection {
    std::unique_ptr<SqliteDatabase> database;  // declared first so that it closes after its statements
    SqliteStatement selectAll;
    SqliteStatement upsert;
    SqliteStatement erase;
    SqliteStatement eraseAll;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;

    SqliteStatus PrepareStatements();
};

namespace {

constexpr std::string_view kInMemory = ":memory:";

// A table or statement we cannot use makes the file as unusable as damaged pages do.
SqliteStatus AsSchemaFailure(SqliteStatus status) {
    if (status.code == SQLITE_ERROR) status = SqliteStatus{SQLITE_CORRUPT, "unusable schema: " + status.message};
    return status;
}

SqliteStatus CheckIntegrity(SqliteDatabase& database) {
    SqliteStatement check;
    SqliteStatus status = database.Prepare("PRAGMA integrity_check(1)", check);
    if (!status.Ok() || !check.Step(status)) return status;
    std::string verdict(check.ColumnText(0));
    if (verdict == "ok") return {};
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // keep the log entry on one line
    return SqliteStatus{SQLITE_CORRUPT, "integrity check: " + verdict};
}

// Exactly the two columns the store reads and writes.
SqliteStatus CheckColumns(SqliteDatabase& database) {
    SqliteStatement columns;
    SqliteStatus status =
        database.Prepare("SELECT count(*), sum(name IN ('key', 'value')) FROM pragma_table_info('kv')", columns);
    if (!status.Ok() || !columns.Step(status)) return AsSchemaFailure(status);
    if (columns.ColumnInt(0) != 2 || columns.ColumnInt(1) != 2) return {SQLITE_CORRUPT, "unusable schema: kv columns"};
    return {};
}

SqliteStatus Configure(SqliteDatabase& database) {
    // Rollback journal with full sync: once COMMIT returns, the transaction is in store.db itself and fsynced, so
    // it survives the process being killed and a power cut alike, and at rest the store is that one file. The game
    // flushes on player events, never per frame, so the two syncs per commit cost nothing that matters. A lock held
    // by another process is waited for briefly only: the flush runs on the frame's thread and a failed one retries.
    for (const std::string_view sql :
         {"PRAGMA busy_timeout = 250", "PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
        if (SqliteStatus status = database.Execute(sql); !status.Ok()) return status;
    }
    if (SqliteStatus status = CheckIntegrity(database); !status.Ok()) return status;
    // No declared type on value: SQLite then keeps integers as integers and text as text, whatever it looks like.
    SqliteStatus status =
        database.Execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (!status.Ok()) return AsSchemaFailure(status);
    return CheckColumns(database);
}

// A file we may write in a folder we may not opens and reads fine, yet every commit fails for want of its journal;
// a write rolled back at once meets that before the player's progress does.
SqliteStatus TryWrite(SqliteDatabase& database) {
    SqliteStatus status = database.Execute("BEGIN IMMEDIATE");
    if (!status.Ok()) return status;
    status = database.Execute("PRAGMA user_version = 0");
    database.Execute("ROLLBACK");
    return status;
}

bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

SqliteStatus KeyValueStore::Connection::PrepareStatements() {
    // Upsert fails to prepare unless key is unique, which proves the table can serve as the store.
    const std::pair<SqliteStatement*, std::string_view> statements[] = {
        {&selectAll, "SELECT key, value FROM kv"},
        {&upsert, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&erase, "DELETE FROM kv WHERE key = ?1"},
        {&eraseAll, "DELETE FROM kv"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if (SqliteStatus status = database->Prepare(sql, *statement); !status.Ok()) {
            return AsSchemaFailure(status);
        }
    }
    return {};
}

KeyValueStore::KeyValueStore(std::string location, std::unique_ptr<Connection> connection)
    : location_(std::move(location)), connection_(std::move(connection)) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / kFileName;
    SqliteStatus status;
    std::unique_ptr<KeyValueStore> store = TryOpen(file.string(), status);
    if (!store && status.IsCorruption()) {
        if (const std::optional<std::filesystem::path> aside = FileQuarantine::MoveAside(file, Clock::Now())) {
            Log::Warning("store: " + file.string() + " is unusable (" + status.message + "); kept it as " +
                         aside->string() + " and started a fresh store");
            store = TryOpen(file.string(), status);
        }
    }
    if (!store) {
        Log::Error("store: cannot open " + file.string() + ": " + status.message);
        return nullptr;
    }
    store->WarnUnlessWritable();
    return store;
}

void KeyValueStore::WarnUnlessWritable() {
    SqliteDatabase& database = *connection_->database;
    if (database.IsReadOnly()) {
        unwritableReason_ = "the file refuses writing";
    } else {
        const SqliteStatus status = TryWrite(database);
        // Another program holding the lock for a moment is no reason to alarm the player; flushes retry.
        if (status.Ok() || status.code == SQLITE_BUSY || status.code == SQLITE_LOCKED) return;
        unwritableReason_ = status.message + "; is its folder read-only?";
    }
    Log::Warning("store: " + location_ + " can be read but not written (" + unwritableReason_ +
                 "): progress made now will not be saved");
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    SqliteStatus status;
    std::unique_ptr<KeyValueStore> store = TryOpen(std::string(kInMemory), status);
    if (!store) Log::Error("store: cannot open an in-memory store: " + status.message);
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::TryOpen(const std::string& location, SqliteStatus& status) {
    auto connection = std::make_unique<Connection>();
    connection->database = SqliteDatabase::Open(location, status);
    if (!connection->database) return nullptr;
    status = Configure(*connection->database);
    if (status.Ok()) status = connection->PrepareStatements();
    if (!status.Ok()) return nullptr;

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(location, std::move(connection)));
    status = store->LoadValues();
    if (!status.Ok()) return nullptr;
    return store;
}

SqliteStatus KeyValueStore::LoadValues() {
    SqliteStatement& select = connection_->selectAll;
    SqliteStatus status;
    std::size_t ignored = 0;
    while (select.Step(status)) {
        // Types are read before text, which would otherwise convert them.
        const int keyType = select.ColumnType(0);
        const int valueType = select.ColumnType(1);
        const std::string_view key = select.ColumnText(0);
        if (keyType != SQLITE_TEXT || key.size() > kMaxKeyBytes) {
            ++ignored;
        } else if (valueType == SQLITE_INTEGER && FitsInt(select.ColumnInt(1))) {
            values_.emplace(key, static_cast<int>(select.ColumnInt(1)));
        } else if (valueType == SQLITE_TEXT && select.ColumnText(1).size() <= kMaxTextBytes) {
            values_.emplace(key, std::string(select.ColumnText(1)));
        } else {
            ++ignored;
        }
    }
    select.Reset();
    if (ignored > 0) Log::Warning("store: ignored " + std::to_string(ignored) + " unusable entries in " + location_);
    return status;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = Find<std::string>(key);
    return text != nullptr ? *text : std::string(defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const int* number = Find<int>(key);
    return number != nullptr ? *number : defaultValue;
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (value.size() > kMaxTextBytes) {
        Log::Error("store: text of " + std::to_string(value.size()) + " bytes for \"" + std::string(key.substr(0, 64)) +
                   "\" exceeds the limit of " + std::to_string(kMaxTextBytes) + "; not stored");
        return false;
    }
    return Set(key, std::string(value));
}

bool KeyValueStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool KeyValueStore::Set(std::string_view key, Value value) {
    if (key.size() > kMaxKeyBytes) {
        Log::Error("store: key of " + std::to_string(key.size()) + " bytes exceeds the limit of " +
                   std::to_string(kMaxKeyBytes) + "; not stored");
        return false;
    }
    const auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    MarkChanged(key);
    return true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    MarkChanged(key);
}

void KeyValueStore::MarkChanged(std::string_view key) {
    if (changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    clearAll_ = true;
}

bool KeyValueStore::Flush() {
    if (!HasPendingChanges()) return true;
    const SqliteStatus status = WritePending();
    if (!status.Ok()) {
        // A lasting fault fails every flush the same way; the log hears of it once, and not at all when the
        // store was found unwritable at opening, which the player has been told.
        if (status.message != lastFlushFailure_ && unwritableReason_.empty()) {
            Log::Error("store: flush to " + location_ + " failed, changes kept for the next flush: " + status.message);
        }
        lastFlushFailure_ = status.message;
        return false;
    }
    lastFlushFailure_.clear();
    unwritableReason_.clear();
    changedKeys_.clear();
    clearAll_ = false;
    return true;
}

bool KeyValueStore::FlushBeforeClosing() {
    // A store found unwritable at opening has told the player that nothing will be saved.
    if (Flush() || !unwritableReason_.empty()) return true;
    const std::size_t lost = changedKeys_.size() + (clearAll_ ? 1 : 0);
    Log::Error("store: closing " + location_ + " loses " + std::to_string(lost) +
               (lost == 1 ? " unsaved change" : " unsaved changes") +
               ", flushed once more in vain: " + lastFlushFailure_);
    return false;
}

bool KeyValueStore::Persists() const { return location_ != kInMemory && unwritableReason_.empty(); }

SqliteStatus KeyValueStore::WritePending() {
    Connection& connection = *connection_;
    SqliteStatus status = connection.begin.Run();
    if (!status.Ok()) return status;
    if (clearAll_) status = connection.eraseAll.Run();
    for (auto key = changedKeys_.begin(); status.Ok() && key != changedKeys_.end(); ++key) {
        const auto found = values_.find(*key);
        if (found == values_.end()) {
            connection.erase.BindText(1, *key);
            status = connection.erase.Run();
            continue;
        }
        connection.upsert.BindText(1, *key);
        if (const auto* number = std::get_if<int>(&found->second)) {
            connection.upsert.BindInt(2, *number);
        } else {
            connection.upsert.BindText(2, std::get<std::string>(found->second));
        }
        status = connection.upsert.Run();
    }
    if (status.Ok()) status = connection.commit.Run();
    // Best effort: after some failures SQLite has already rolled back, and then this reports "no transaction".
    if (!status.Ok()) connection.rollback.Run();
    return status;
}

}  // namespace qv
