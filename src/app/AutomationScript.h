#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv {

// A line script that drives a headless run: one command and its arguments per line, '#' starts a comment.
class AutomationScript {
public:
    struct Step {
        int line = 0;
        std::string command;
        std::vector<std::string> arguments;
    };

    // Parses text; empty error when every line is well formed.
    static AutomationScript Parse(const std::string& text, std::string& error);
    static AutomationScript Load(const std::string& file, std::string& error);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace qv
