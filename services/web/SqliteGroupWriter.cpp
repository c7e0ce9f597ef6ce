#include "web/SqliteGroupWriter.h"

#include <unistd.h>

#include <cstdio>

namespace qv::web {
namespace {

constexpr std::string_view kReadOnly = "sqlite: the database file is read-only";

}  // namespace

SqliteGroupWriter::SqliteGroupWriter(const std::string& path, std::size_t maxQueued)
    : path_(path), maxQueued_(maxQueued < 1 ? 1 : maxQueued) {
    Open();
    if (connection_->ReadOnly()) failure_ = kReadOnly;
    queue_.reserve(maxQueued_);
    writer_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

SqliteGroupWriter::~SqliteGroupWriter() {
    writer_.request_stop();
    writer_.join();
}

std::string SqliteGroupWriter::UnwritableFile() const {
    for (const std::string& file : {path_, path_ + "-wal", path_ + "-shm"}) {
        if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) return file;
    }
    return {};
}

void SqliteGroupWriter::Open() {
    connection_.reset();
    connection_ = std::make_unique<SqliteConnection>(path_);
    // Every upload changes pages all over the indexes; the writer keeps them all rather than rereading them.
    connection_->Execute("PRAGMA cache_size = -65536");
    // When the log starts over it is cut back to this, so a burst leaves no large file behind.
    connection_->Execute("PRAGMA journal_size_limit = 67108864");
}

void SqliteGroupWriter::Post(const ScorePost& post) {
    std::future<void> committed;
    {
        std::unique_lock lock(mutex_);
        roomFreed_.wait(lock, [this] { return queue_.size() < maxQueued_; });
        QueuedPost& queued = queue_.emplace_back(QueuedPost{&post, {}});
        committed = queued.committed.get_future();
        if (queue_.size() == 1) queued_.notify_one();
    }
    committed.get();
}

void SqliteGroupWriter::BetweenGroups(const std::function<void()>& work) {
    const std::scoped_lock lock(committing_);
    work();
}

std::string SqliteGroupWriter::Failure() const {
    const std::scoped_lock lock(failureMutex_);
    return failure_;
}

void SqliteGroupWriter::Run(const std::stop_token& stop) {
    std::vector<QueuedPost> group;
    group.reserve(maxQueued_);
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Uploads queued at shutdown are still written: their requests are under way.
            queued_.wait(lock, stop, [this] { return !queue_.empty(); });
            if (queue_.empty()) return;
            group.swap(queue_);
        }
        roomFreed_.notify_all();
        std::string error;
        {
            const std::scoped_lock committing(committing_);
            error = Commit(group);
        }
        {
            const std::scoped_lock lock(failureMutex_);
            failure_ = error;
        }
        for (QueuedPost& queued : group) {
            if (error.empty()) {
                queued.committed.set_value();
            } else {
                queued.committed.set_exception(std::make_exception_ptr(StoreError(error)));
            }
        }
        group.clear();
    }
}

std::string SqliteGroupWriter::Commit(const std::vector<QueuedPost>& group) {
    try {
        // A connection that failed, or opened a file it could not write, is opened again once the files are
        // writable: opening them while they are not (immutable, say) maps the log index read-only, and the
        // next write through it ends the process with SIGBUS.
        if (!connection_ || connection_->ReadOnly() || !Failure().empty()) {
            if (const std::string file = UnwritableFile(); !file.empty())
                return "sqlite: " + file + " cannot be written";
            Open();
        }
        if (connection_->ReadOnly()) return std::string(kReadOnly);
        connection_->Execute("BEGIN IMMEDIATE");
        for (const QueuedPost& queued : group) Write(*queued.post);
        connection_->Execute("COMMIT");
        return {};
    } catch (const StoreError& failure) {
        try {
            if (connection_) connection_->Execute("ROLLBACK");
        } catch (const StoreError&) {
            // SQLite may have rolled back already; the group fails either way.
        }
        return failure.what();
    }
}

void SqliteGroupWriter::Write(const ScorePost& post) {
    SqliteQuery& query = connection_->post();
    query.Bind(1, post.table).Bind(2, post.idUser).Bind(3, post.name).Bind(4, post.avatar);
    query.Bind(5, post.country).Bind(6, post.score).Bind(7, post.receivedAt).Bind(8, post.win);
    query.Bind(9, post.lose).Bind(10, post.fail);
    query.Step();
    query.Finish();
}

}  // namespace qv::web
