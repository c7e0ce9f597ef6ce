#include "app/CommandLine.h"

#include <charconv>

namespace qv {
namespace {

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && out >= 0;
}

bool ParseUnsigned(const std::string& text, unsigned& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: quorvex [--headless] [--seconds N] [--seed S] [--script FILE] [--report FILE]\n"
           "               [--scene NAME] [--assets DIR] [--data-dir DIR]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine options;
    error.clear();
    for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        auto text = [&](std::string& into) {
            if (auto given = value()) into = *given;
        };
        if (option == "--headless") options.headless = true;
        else if (option == "--help" || option == "-h") options.help = true;
        else if (option == "--seconds") {
            if (auto given = value(); given && !ParseFloat(*given, options.seconds)) error = "--seconds needs a number >= 0";
        } else if (option == "--seed") {
            if (auto given = value(); given && !ParseUnsigned(*given, options.seed)) error = "--seed needs a whole number";
            options.seedGiven = true;
        } else if (option == "--script") text(options.scriptFile);
        else if (option == "--report") text(options.reportFile);
        else if (option == "--assets") text(options.assetsDir);
        else if (option == "--data-dir") text(options.dataDir);
        else if (option == "--scene") text(options.scene);
        else error = "unknown option '" + option + "'";
    }
    return options;
}

}  // namespace qv
