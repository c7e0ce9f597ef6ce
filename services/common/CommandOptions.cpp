/*
 * Fills a program's settings from the environment and then from the command line, so a flag
 * overrides its variable. ApplyOptions looks up each variable, then walks the arguments and
 * matches them to flags; values from both sources go to Assign, which converts the text by the
 * type of the target pointer. The first unusable value ends the run with an error text, and
 * targets set before it keep their new values.
 */
#include "common/CommandOptions.h"

#include <charconv>
#include <cstdlib>

namespace qv {
namespace {

// from_chars stops at the first character it can't use, so the end check is what rejects "12x";
// leading blanks and a leading plus are rejected as well.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Empty items are dropped: "a,,b," gives a and b, and "," gives an empty list, which Assign
// refuses.
std::vector<std::string> CommaList(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (const std::string_view item = text.substr(0, comma); !item.empty()) items.emplace_back(item);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return items;
}

// The target is written before the range check, so a refused "-5" is still stored in its int.
bool Assign(const CommandOption::Target& target, std::string_view value) {
    struct Visitor {
        std::string_view value;
        bool operator()(std::string* text) const { return *text = value, true; }
        bool operator()(std::filesystem::path* path) const { return *path = value, !value.empty(); }
        bool operator()(int* number) const { return ParseNumber(value, *number) && *number >= 0; }
        bool operator()(double* number) const { return ParseNumber(value, *number) && *number >= 0; }
        bool operator()(std::vector<std::string>* list) const { return *list = CommaList(value), !list->empty(); }
        bool operator()(bool* on) const { return *on = value == "1", value == "1" || value == "0"; }
    };
    return std::visit(Visitor{value}, target);
}

}  // namespace

OptionEnvironment ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::string ApplyOptions(const std::vector<CommandOption>& options, const std::vector<std::string_view>& arguments,
                         const OptionEnvironment& environment, bool& help) {
    for (const CommandOption& option : options) {
        const std::optional<std::string> value = environment(option.variable);
        if (value && !Assign(option.target, *value)) return std::string(option.variable) + " has an unusable value";
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            help = true;
            return {};
        }
        const CommandOption* option = nullptr;
        for (const CommandOption& candidate : options) {
            if (candidate.flag == arguments[i]) option = &candidate;
        }
        if (!option) return "unknown option " + std::string(arguments[i]);
        if (bool* const* on = std::get_if<bool*>(&option->target)) {
            **on = true;
            continue;
        }
        // The next argument is taken as the value even when it looks like a flag: a text option
        // followed by --help stores "--help". With no argument left, the test stops before ++i.
        if (i + 1 == arguments.size() || !Assign(option->target, arguments[++i])) {
            return std::string(option->flag) + " needs a usable value";
        }
    }
    return {};
}

std::string OptionsUsage(std::string_view program, const std::vector<CommandOption>& options) {
    std::string usage = "usage: " + std::string(program) + " [option value]...\n";
    for (const CommandOption& option : options) {
        usage += "  " + std::string(option.flag) + " (" + option.variable + "): " + std::string(option.help) + "\n";
    }
    return usage;
}

}  // namespace qv
