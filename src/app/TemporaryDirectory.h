#pragma once

#include <filesystem>
#include <string>

namespace qv {

// A fresh, private folder under the system's temporary folder, removed with everything in it when the
// object goes.
class TemporaryDirectory {
public:
    // Creates the folder; path() is empty (and error says why) when it cannot be made.
    TemporaryDirectory(const std::string& prefix, std::string& error);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qv
