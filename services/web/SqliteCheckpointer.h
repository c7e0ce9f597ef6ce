#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "web/SqliteConnection.h"
#include "web/SqliteGroupWriter.h"

namespace qv::web {

// Copies the log into the database file on a connection and thread of its own, so no commit waits for it.
// Passive passes run beside the writer; the log only starts over once every frame of it is in the file, which
// never happens while uploads keep coming, so once a pass finds little left to copy the last few frames are
// copied between two groups. The log is synced before each pass, outside SQLite, so the pass between groups
// has next to nothing to sync. A log past kTruncateBytes (readers kept it from starting over) is emptied.
class SqliteCheckpointer {
public:
    static constexpr std::uintmax_t kTruncateBytes = 256ull * 1024 * 1024;

    SqliteCheckpointer(const std::string& path, SqliteGroupWriter& writer);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

private:
    void Run(std::stop_token stop);
    void Pass();
    void SyncLog() const;

    const std::string path_;
    SqliteGroupWriter& writer_;
    SqliteConnection connection_;
    int copiedBefore_ = 0;
    // Last, so the thread stops before the members it uses go.
    std::jthread thread_;
};

}  // namespace qv::web
