#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// Keeps one copy of the game to a data directory while it lives: an exclusive flock on a lock file beside the
// store, so that two copies never bank over each other's totals. The kernel drops the lock when its process ends,
// however it ends, so a copy that died never blocks the next start. The file holds the holder's process id, for
// the message the next copy shows; it is never removed, since removing it would let two copies lock two files.
class DataDirectoryLock {
public:
    static constexpr std::string_view kFileName = "store.lock";

    enum class State {
        held,           // this process holds the directory
        heldByAnother,  // another process does: leave the directory alone
        unavailable,    // the lock file cannot be used (see problem()); nothing stops a second copy
    };

    static DataDirectoryLock Acquire(const std::filesystem::path& dataDirectory);
    ~DataDirectoryLock();
    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State state() const { return state_; }
    // Unless held: who holds the lock, or why the lock file cannot be used.
    const std::string& problem() const { return problem_; }

private:
    DataDirectoryLock(int handle, State state, std::string problem);
    static DataDirectoryLock Lock(int handle, const std::filesystem::path& file, bool writable);
    void Release();

    int handle_ = -1;
    State state_;
    std::string problem_;
};

}  // namespace qv
