#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "web/ConnectionPool.h"
#include "web/ScoreStore.h"
#include "web/SqliteCheckpointer.h"
#include "web/SqliteGroupWriter.h"

namespace qv::web {

// The embedded default: one SQLite file in WAL mode, created with its schema on first open. Readers each borrow
// a connection and run side by side; uploads go to one writer thread that commits them in groups; a thread of
// its own copies the log into the file (SqliteCheckpointer), so no upload waits for a checkpoint.
class SqliteScoreStore final : public ScoreStore {
public:
    SqliteScoreStore(const std::string& path, int connections);
    ~SqliteScoreStore() override;

    void Post(const ScorePost& post) override;
    std::vector<BoardRow> CountryBoard(std::string_view table, std::string_view country, int limit) override;
    std::vector<BoardRow> RaceBoard(std::string_view table, int limit) override;
    std::optional<PlayerRecord> Find(std::string_view table, std::string_view idUser) override;
    std::string WriteFailure() override { return writer_->Failure(); }
    bool ReadsMayWait() const override { return false; }

private:
    const std::string path_;
    ConnectionPool<SqliteConnection> pool_;
    std::unique_ptr<SqliteGroupWriter> writer_;
    std::unique_ptr<SqliteCheckpointer> checkpointer_;
};

}  // namespace qv::web
