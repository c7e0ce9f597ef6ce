#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "web/ConnectionPool.h"
#include "web/ScoreStore.h"

namespace qv::web {

class SqliteConnection;

// The embedded default: one SQLite file in WAL mode, created with its schema on first open. Readers each borrow
// a connection and run side by side; writes are taken one at a time here, so they never wait on SQLite's lock.
class SqliteScoreStore final : public ScoreStore {
public:
    SqliteScoreStore(const std::string& path, int connections);
    ~SqliteScoreStore() override;

    void Post(const ScorePost& post) override;
    std::vector<BoardRow> CountryBoard(std::string_view table, std::string_view country, int limit) override;
    std::vector<BoardRow> RaceBoard(std::string_view table, int limit) override;
    std::optional<PlayerRecord> Find(std::string_view table, std::string_view idUser) override;

private:
    const std::string path_;
    std::mutex writer_;
    ConnectionPool<SqliteConnection> pool_;
};

}  // namespace qv::web
