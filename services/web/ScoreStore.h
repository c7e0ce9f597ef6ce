#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::web {

// One accepted score upload, already validated and cleaned. An empty country means none is known.
struct ScorePost {
    std::string table;
    std::string idUser;
    std::string name;
    std::string avatar;
    std::string country;
    std::int64_t score = 0;
    std::int64_t win = 0;
    std::int64_t lose = 0;
    std::int64_t fail = 0;
    // When the upload arrived, in microseconds; orders equal scores, the earlier first.
    std::int64_t receivedAt = 0;
};

struct BoardRow {
    std::string name;
    std::string avatar;
    std::int64_t score = 0;

    bool operator==(const BoardRow&) const = default;
};

// What is kept of one player on one table.
struct PlayerRecord {
    std::string name;
    std::string avatar;
    std::string country;
    std::int64_t score = 0;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t fails = 0;

    bool operator==(const PlayerRecord&) const = default;
};

// Storage failed (connection lost, disk full): the request is answered as unavailable and nothing is assumed.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The score tables. One record per table and idUser: the best score with the time it was first reached, the
// latest name, avatar and country, and the race totals. Safe to call from many threads at once.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    virtual void Post(const ScorePost& post) = 0;
    // Best scores first, equal scores by who reached them first; only `country` when it is set, else everyone.
    virtual std::vector<BoardRow> CountryBoard(std::string_view table, std::string_view country, int limit) = 0;
    // Players who took part in a race, most wins first, equal counts by who reached them first; the score
    // field holds the wins.
    virtual std::vector<BoardRow> RaceBoard(std::string_view table, int limit) = 0;
    virtual std::optional<PlayerRecord> Find(std::string_view table, std::string_view idUser) = 0;
    // Why the last upload could not be stored, or empty when it was (or none came yet on a writable store).
    virtual std::string WriteFailure() = 0;
    // Whether reading a board may wait for anything but this machine's own files (a database server).
    virtual bool ReadsMayWait() const = 0;
};

// SQLite when `database` is a file path, PostgreSQL when it is a libpq connection string ("postgresql://..." or
// "key=value ..."). `connections` bounds the connections kept open. Throws StoreError when it cannot be opened.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database, int connections);
bool IsPostgresConnectionString(std::string_view database);

}  // namespace qv::web
