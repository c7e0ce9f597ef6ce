#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

struct SqliteStatus;

// The per-installation key-value store: text and 32-bit integer values under text keys, kept in one SQLite file.
//
// Every value is cached in memory. Sets and deletes change the cache at once and reach the file at the next
// Flush, which writes them all in one committed transaction; changes not flushed are lost when the store closes.
// A value keeps the type it was set with: GetInt of a text value, even "42", and GetString of an integer value
// return the default. Not thread-safe: the engine's main thread owns it.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "store.db";
    static constexpr std::size_t kMaxKeyBytes = 1024;
    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    // Opens <dataDirectory>/store.db, creating it when missing. A file that is not a usable store is moved aside
    // (see FileQuarantine) and a fresh store starts. Returns null, with the reason logged, when the file cannot be
    // opened. A store that can be read but not written (the file or its folder refuses writing) opens with its
    // values and one warning that progress will not be saved; its flushes then fail without further log entries.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDirectory);
    // A store that persists nothing, for when the data directory is unusable.
    static std::unique_ptr<KeyValueStore> OpenInMemory();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }

    // False, with an error logged and nothing changed, when the key or text exceeds its bound.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last successful Flush in one transaction. On failure nothing is written, the
    // error is logged (a failure repeating the previous one is not logged again), the changes stay pending for the
    // next Flush and false returns.
    bool Flush();
    bool HasPendingChanges() const { return clearAll_ || !changedKeys_.empty(); }
    // A last Flush, for when the store is about to close. False, with the changes it loses logged as an error, when
    // it fails on a store that could be written at opening; one that could not said so then, once.
    bool FlushBeforeClosing();
    // False for an in-memory store and for one found unwritable at opening, until a flush succeeds.
    bool Persists() const;

    // The database file, or ":memory:".
    const std::string& Location() const { return location_; }

private:
    using Value = std::variant<int, std::string>;
    struct Connection;

    KeyValueStore(std::string location, std::unique_ptr<Connection> connection);
    static std::unique_ptr<KeyValueStore> TryOpen(const std::string& location, SqliteStatus& status);
    SqliteStatus LoadValues();
    void WarnUnlessWritable();
    SqliteStatus WritePending();
    bool Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);

    // The value under key when it holds a T, else null.
    template <typename T>
    const T* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    std::string location_;
    std::unique_ptr<Connection> connection_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changedKeys_;  // set or deleted since the last Flush
    bool clearAll_ = false;                           // DeleteAll since the last Flush
    std::string lastFlushFailure_;                    // empty once a flush succeeds
    std::string unwritableReason_;                    // found at opening; empty once a flush succeeds
};

}  // namespace qv
