#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "web/ConnectionPool.h"
#include "web/ScoreStore.h"
#include "web/SqliteGroupWriter.h"

namespace qv::web {

// The embedded default: one SQLite file in WAL mode, created with its schema on first open. Readers each borrow
// a connection and run side by side; uploads go to one writer thread that commits them in groups. Once a second
// a thread of its own checkpoints (copies the log into the file and syncs it), then the writer finishes that
// checkpoint between two groups, so no upload waits for a whole one.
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
    ConnectionPool<SqliteConnection> pool_;
    std::unique_ptr<SqliteGroupWriter> writer_;
    std::unique_ptr<SqliteConnection> checkpointConnection_;
    std::jthread checkpointer_;
};

}  // namespace qv::web
