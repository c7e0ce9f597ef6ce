#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

// Runs a program to its end and gives its exit status (-1 when it could not be started) with what it wrote
// to stdout and stderr.
struct CommandResult {
    int status = -1;
    std::string output;

    bool succeeded() const { return status == 0; }
};

using CommandRunner = std::function<CommandResult(const std::vector<std::string>& arguments)>;

// The runner that starts the program found on PATH, stdin closed.
CommandResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace qv
