#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv {

// A line script that drives a headless run: one command and its arguments per line, '#' starts a comment.
// Lines end in "\n", "\r\n" or "\r", and a UTF-8 byte-order mark before the first is skipped.
class AutomationScript {
public:
    struct Step {
        int line = 0;
        std::string command;
        std::vector<std::string> arguments;
    };

    // Scripts are a few hundred lines; anything much larger is refused before it is parsed.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Parses text; empty error when every line is well formed.
    static AutomationScript Parse(const std::string& text, std::string& error);
    // Reads and parses a script file; a folder, a pipe or device, an unreadable file or an oversized one is an error.
    static AutomationScript Load(const std::string& file, std::string& error);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace qv
