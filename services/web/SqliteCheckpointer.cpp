#include "web/SqliteCheckpointer.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace qv::web {
namespace {

using namespace std::chrono_literals;

constexpr auto kPassInterval = 100ms;
// Frames (1 KiB pages) a pass may find to copy for the rest to be copied between two groups in a few ms.
constexpr int kFewFrames = 4096;

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(const std::string& path, SqliteGroupWriter& writer)
    : path_(path), writer_(writer), connection_(path),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    thread_.request_stop();
    thread_.join();
}

void SqliteCheckpointer::Run(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, kPassInterval, [] { return false; }) && !stop.stop_requested()) {
        try {
            Pass();
        } catch (const StoreError& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
}

void SqliteCheckpointer::Pass() {
    // While uploads fail the files may have been made immutable or cut under the service: touching the mapped
    // log index then could end the process with SIGBUS. Nothing new is in the log meanwhile anyway.
    if (!writer_.Failure().empty()) return;
    SyncLog();
    const SqliteConnection::CheckpointResult done = connection_.Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    // Fewer copied in all than before: the log started over in between.
    const int copied = done.copiedFrames >= copiedBefore_ ? done.copiedFrames - copiedBefore_ : done.copiedFrames;
    copiedBefore_ = done.copiedFrames;
    std::error_code sizeUnknown;
    const std::uintmax_t logBytes = std::filesystem::file_size(path_ + "-wal", sizeUnknown);
    if (!sizeUnknown && logBytes > kTruncateBytes) {
        SyncLog();
        writer_.BetweenGroups([this] { connection_.Checkpoint(SQLITE_CHECKPOINT_TRUNCATE); });
        copiedBefore_ = 0;
    } else if (copied > 0 && copied < kFewFrames) {
        SyncLog();
        writer_.BetweenGroups([this] { copiedBefore_ = connection_.Checkpoint(SQLITE_CHECKPOINT_PASSIVE).copiedFrames; });
    }
}

// The log's own fd is SQLite's; syncing the file through another one flushes the same pages.
void SqliteCheckpointer::SyncLog() const {
    const int log = ::open((path_ + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) return;
    ::fdatasync(log);
    ::close(log);
}

}  // namespace qv::web
