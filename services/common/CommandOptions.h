#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// A service's setting: its command-line flag, the environment variable below it, a help line and where its
// value goes. Numbers must be non-negative; lists are comma-separated and not empty; a switch (bool) takes no
// value on the command line and "1" or "0" in its variable.
struct CommandOption {
    using Target = std::variant<std::string*, int*, double*, std::filesystem::path*, std::vector<std::string>*, bool*>;
    std::string_view flag;
    const char* variable;
    std::string_view help;
    Target target;
};

using OptionEnvironment = std::function<std::optional<std::string>(const std::string&)>;
OptionEnvironment ProcessEnvironment();

// Sets the targets from the environment, then from `arguments` (without the program name). The error, or empty;
// `help` set (and nothing more read) when the usage was asked for.
std::string ApplyOptions(const std::vector<CommandOption>& options, const std::vector<std::string_view>& arguments,
                         const OptionEnvironment& environment, bool& help);
// "usage: PROGRAM [option value]..." and a line per option.
std::string OptionsUsage(std::string_view program, const std::vector<CommandOption>& options);

}  // namespace qv
