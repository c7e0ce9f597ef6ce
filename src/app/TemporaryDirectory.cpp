/*
 * Creates a uniquely named folder and deletes it on destruction; path_ is set only after creation
 * succeeds, so a failed object has nothing to remove.
 */
#include "app/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/device/Log.h"

namespace qv {

TemporaryDirectory::TemporaryDirectory(const std::string& prefix, std::string& error) {
    std::error_code failure;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(failure);
    if (failure) {
        error = "no temporary folder: " + failure.message();
        return;
    }
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
    // holds the real name.
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot create a temporary folder in " + parent.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    if (path_.empty()) return;
    std::error_code failure;
    std::filesystem::remove_all(path_, failure);
    if (failure) Log::Warning("cannot remove the temporary folder " + path_.string() + ": " + failure.message());
}

}  // namespace qv
