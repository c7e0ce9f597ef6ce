#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// While it lives, every line of the engine's log still goes where it always goes, and each error is also
// kept, so a headless run can list them in its report and fail. Broken data may log an error per object;
// the first kKept are kept and the rest only counted.
class LoggedErrors {
public:
    static constexpr std::size_t kKept = 200;

    LoggedErrors();
    ~LoggedErrors();
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    const std::vector<std::string>& kept() const { return kept_; }
    std::size_t count() const { return count_; }

private:
    std::vector<std::string> kept_;
    std::size_t count_ = 0;
};

}  // namespace qv
