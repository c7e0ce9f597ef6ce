#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "web/ConnectionPool.h"
#include "web/ScoreStore.h"

namespace qv::web {

class SqliteConnection;

// The embedded default: one SQLite file in WAL mode, created with its schema on first open. Readers each borrow
// a connection and run side by side. Uploads are committed in groups: one uploading thread at a time writes, and
// commits every upload waiting at that moment in one transaction while the others sleep until theirs is in, so a
// burst of uploads costs one commit rather than one each, and writes never wait on SQLite's own lock. Checkpoints, which sync the file, run on a thread of their own
// once a second instead of inside whichever upload happened to fill the log.
class SqliteScoreStore final : public ScoreStore {
public:
    SqliteScoreStore(const std::string& path, int connections);
    ~SqliteScoreStore() override;

    void Post(const ScorePost& post) override;
    std::vector<BoardRow> CountryBoard(std::string_view table, std::string_view country, int limit) override;
    std::vector<BoardRow> RaceBoard(std::string_view table, int limit) override;
    std::optional<PlayerRecord> Find(std::string_view table, std::string_view idUser) override;

private:
    struct PendingPost {
        const ScorePost& post;
        bool committed = false;
        std::string error;
    };
    // Commits `group` in one transaction, or none of it; the error, if any, goes to each upload.
    void Commit(const std::vector<PendingPost*>& group);

    const std::string path_;
    std::mutex pendingMutex_;
    std::condition_variable committed_;
    std::vector<PendingPost*> pending_;
    bool writing_ = false;
    ConnectionPool<SqliteConnection> pool_;
    std::unique_ptr<SqliteConnection> checkpointConnection_;
    std::jthread checkpointer_;
};

}  // namespace qv::web
