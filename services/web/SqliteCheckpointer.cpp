#include "web/SqliteCheckpointer.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace qv::web {
namespace {

using namespace std::chrono_literals;

constexpr auto kPassInterval = 100ms;
// How often the writer waits for the last frames to be copied (a sync of the file, some milliseconds).
constexpr int kPassesPerRestart = 10;
// Readers of older snapshots are waited for at most this long (in steps of 50 us) while the writer waits.
constexpr auto kReaderWaitStep = 50us;
constexpr int kMaxReaderWaits = 40;

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(const std::string& path, SqliteGroupWriter& writer)
    : path_(path), writer_(writer), connection_(path), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    thread_.request_stop();
    thread_.join();
}

void SqliteCheckpointer::Run(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    connection_.WaitBriefly(kReaderWaitStep, kMaxReaderWaits);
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
    connection_.Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    if (++passes_ % kPassesPerRestart != 0) return;
    SyncLog();
    writer_.BetweenGroups([this] { connection_.Checkpoint(SQLITE_CHECKPOINT_RESTART); });
}

// The log's own fd is SQLite's; syncing the file through another one flushes the same pages.
void SqliteCheckpointer::SyncLog() const {
    const int log = ::open((path_ + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) return;
    ::fdatasync(log);
    ::close(log);
}

}  // namespace qv::web
