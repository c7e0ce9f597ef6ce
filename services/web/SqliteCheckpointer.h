#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "web/SqliteConnection.h"
#include "web/SqliteGroupWriter.h"

namespace qv::web {

// Copies the log into the database file on a connection and thread of its own, so no commit waits for the
// bulk of it. A passive pass runs beside the writer; the log only starts over once every frame of it is in the
// file and no reader still reads an older snapshot, which never happens while uploads and boards keep coming,
// so right after it the few frames left are copied between two groups, waiting a moment (never long) for the
// readers of older snapshots to finish. The log is synced before each pass, outside SQLite, so the pass
// between groups has next to nothing to sync.
class SqliteCheckpointer {
public:
    SqliteCheckpointer(const std::string& path, SqliteGroupWriter& writer);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run(const std::stop_token& stop);
    void Pass();
    void SyncLog() const;

    const std::string path_;
    SqliteGroupWriter& writer_;
    SqliteConnection connection_;
    int passes_ = 0;
    // Last, so the thread stops before the members it uses go.
    std::jthread thread_;
};

}  // namespace qv::web
