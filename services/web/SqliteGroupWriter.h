#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <future>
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
class SqliteGroupWriter {
public:
    SqliteGroupWriter(const std::string& path, std::size_t maxQueued);
    ~SqliteGroupWriter();
    SqliteGroupWriter(const SqliteGroupWriter&) = delete;
    SqliteGroupWriter& operator=(const SqliteGroupWriter&) = delete;

    // Returns once the upload is committed; throws StoreError when its group was not.
    void Post(const ScorePost& post);
    // Asks for a checkpoint between two groups. One beside the writer never quite finishes while uploads keep
    // coming, and the log only starts over from its beginning once all of it is in the file: without this it
    // grows by gigabytes under load. After one beside it, this one copies only the pages changed since.
    void CatchUpCheckpoint() { catchUpWanted_ = true; }

private:
    struct QueuedPost {
        const ScorePost* post;
        std::promise<void> committed;
    };
    void Run(std::stop_token stop);
    // Empty when the whole group is in the file, else why none of it is.
    std::string Commit(const std::vector<QueuedPost>& group);
    void Write(const ScorePost& post);
    void CatchUp();

    SqliteConnection connection_;
    const std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable roomFreed_;
    std::vector<QueuedPost> queue_;
    std::atomic<bool> catchUpWanted_ = false;
    // Last, so the thread stops (and drains the queue) before the members it uses go.
    std::jthread writer_;
};

}  // namespace qv::web
