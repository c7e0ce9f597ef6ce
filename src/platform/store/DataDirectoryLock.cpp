/*
 * Acquire opens the lock file, for writing if it can and for reading otherwise, and hands the
 * descriptor to Lock, which tries the flock without waiting. On success the returned object owns
 * the descriptor, and the lock lasts until Release closes it. On failure the object has no
 * descriptor, only a state and a message.
 */
#include "platform/store/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace qv {
namespace {

constexpr std::size_t kMaxHolderText = 32;

std::string HolderOf(int handle) {
    char text[kMaxHolderText] = {};
    const ssize_t length = pread(handle, text, sizeof text - 1, 0);
    long processId = 0;
    // A failed pread returns -1 and counts as empty text, which from_chars rejects. Otherwise
    // parsing stops at the newline: "4312\n" gives 4312.
    const char* end = text + (length > 0 ? length : 0);
    const auto parsed = std::from_chars(text, end, processId);
    // An empty file is normal for a moment, between the holder's flock and its write of the id.
    if (parsed.ec != std::errc() || processId <= 0) return "another process";
    return "process " + std::to_string(processId);
}

// The id only names the holder in a message: a failed write costs nothing more.
bool WriteHolder(int handle) {
    const std::string processId = std::to_string(getpid()) + "\n";
    // Truncating first leaves no tail of a longer id: "977\n" written over "12345\n" would leave
    // "977\n5\n".
    return ftruncate(handle, 0) == 0 &&
           pwrite(handle, processId.data(), processId.size(), 0) == static_cast<ssize_t>(processId.size());
}

}  // namespace

DataDirectoryLock::DataDirectoryLock(int handle, State state, std::string problem)
    : handle_(handle), state_(state), problem_(std::move(problem)) {}

DataDirectoryLock::~DataDirectoryLock() { Release(); }

// The source is left with -1, so its destructor cannot close the descriptor that moved here.
DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), state_(other.state_), problem_(std::move(other.problem_)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        // Drops the lock held so far; overwriting handle_ without this would leak the descriptor
        // and keep its lock.
        Release();
        handle_ = std::exchange(other.handle_, -1);
        state_ = other.state_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}

void DataDirectoryLock::Release() {
    if (handle_ >= 0) close(handle_);
    handle_ = -1;
}

DataDirectoryLock DataDirectoryLock::Acquire(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / kFileName;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the
    // lock. O_NOFOLLOW makes the open fail if the lock file is a symbolic link.
    const int writable = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (writable >= 0) return Lock(writable, file, true);
    // A folder that refuses writing still lets an existing lock file be locked, through a read-only handle.
    const int openError = errno;
    // Without O_CREAT a missing file fails here too. The message reports the first open's error,
    // saved because this call may overwrite errno.
    const int readOnly = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (readOnly >= 0) return Lock(readOnly, file, false);
    return {-1, State::unavailable, "cannot open " + file.string() + ": " + std::strerror(openError)};
}

DataDirectoryLock DataDirectoryLock::Lock(int handle, const std::filesystem::path& file, bool writable) {
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        if (writable) WriteHolder(handle);
        return {handle, State::held, {}};
    }
    // Saved at once, since HolderOf and close may change errno before its last use.
    const int lockError = errno;
    std::string problem = lockError == EWOULDBLOCK ? HolderOf(handle) + " holds " + file.string()
                                                   : "cannot lock " + file.string() + ": " + std::strerror(lockError);
    close(handle);
    return {-1, lockError == EWOULDBLOCK ? State::heldByAnother : State::unavailable, std::move(problem)};
}

}  // namespace qv
