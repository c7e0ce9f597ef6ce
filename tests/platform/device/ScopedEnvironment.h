/*
 * Each call to Set first records a variable's present value and then changes it; the destructor
 * plays those records back.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// Sets or unsets environment variables for one scope and restores their earlier values after it.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // Newest first, because one name may be set twice: with A=1, setting 2 and then 3 saves 1
        // and 2, and only undoing in reverse ends at 1.
        for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry) Apply(entry->first, entry->second);
    }

    // A null value unsets the variable.
    ScopedEnvironment& Set(const std::string& name, const char* value) {
        const char* previous = std::getenv(name.c_str());
        // Copied before Apply runs, since setenv may overwrite or move the text that getenv points
        // to.
        saved_.emplace_back(name, previous == nullptr ? std::nullopt : std::optional<std::string>(previous));
        Apply(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
        return *this;
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qv::test
