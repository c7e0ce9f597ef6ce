#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "web/ScoreStore.h"
#include "web/SqliteConnection.h"

namespace qv::web {

// Uploads to one SQLite file, written by one thread of its own. An upload joins a bounded queue and waits; the
// writer takes everything queued as one group, commits it in one transaction and wakes only that group's
// uploads, so a burst costs one commit, uploaders never contend for SQLite's write lock, and a full queue holds
// new uploads back instead of letting groups (and their commits) grow without bound. A group is committed
// whole or not at all: when any of its statements fails, every upload of that group, and no other, is refused.
// After a failure the file is opened again before the next group, so a file that was read-only or full is
// written again as soon as it can be.
class SqliteGroupWriter {
public:
    SqliteGroupWriter(const std::string& path, std::size_t maxQueued);
    ~SqliteGroupWriter();
    SqliteGroupWriter(const SqliteGroupWriter&) = delete;
    SqliteGroupWriter& operator=(const SqliteGroupWriter&) = delete;

    // Returns once the upload is committed; throws StoreError when its group was not.
    void Post(const ScorePost& post);
    // Runs `work` between two groups, with no commit under way.
    void BetweenGroups(const std::function<void()>& work);
    // Why the last group failed, or empty when it was committed (or none was written yet on a writable file).
    std::string Failure() const;

private:
    struct QueuedPost {
        const ScorePost* post;
        std::promise<void> committed;
    };
    void Run(const std::stop_token& stop);
    // Empty when the whole group is in the file, else why none of it is.
    std::string Commit(const std::vector<QueuedPost>& group);
    void Write(const ScorePost& post);
    void Open();
    // The first of the database's files that exists and cannot be written, or empty.
    std::string UnwritableFile() const;

    const std::string path_;
    std::unique_ptr<SqliteConnection> connection_;
    const std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable roomFreed_;
    std::vector<QueuedPost> queue_;
    // Held while a group is committed.
    std::mutex committing_;
    mutable std::mutex failureMutex_;
    std::string failure_;
    // Last, so the thread stops (and drains the queue) before the members it uses go.
    std::jthread writer_;
};

}  // namespace qv::web
