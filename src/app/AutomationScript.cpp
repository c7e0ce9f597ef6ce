#include "app/AutomationScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/ui/Utf8.h"

namespace qv {
namespace {

// Editors on Windows start a UTF-8 file with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of text, whichever of "\n", "\r\n" and "\r" ends each; a last line needs no ending.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
    return lines;
}

}  // namespace

AutomationScript AutomationScript::Parse(const std::string& text, std::string& error) {
    AutomationScript script;
    error.clear();
    std::string_view body = text;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    int number = 0;
    for (std::string_view line : Lines(body)) {
        ++number;
        // Names from the script reach the report, which must stay valid JSON.
        if (!Utf8::IsValid(line)) {
            error = "script line " + std::to_string(number) + ": not valid UTF-8";
            return {};
        }
        line = line.substr(0, line.find('#'));
        std::istringstream words{std::string(line)};
        Step step;
        step.line = number;
        if (!(words >> step.command)) continue;
        for (std::string word; words >> word;) step.arguments.push_back(word);
        script.steps_.push_back(std::move(step));
    }
    return script;
}

AutomationScript AutomationScript::Load(const std::string& file, std::string& error) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (std::filesystem::is_directory(status)) {
        error = "script '" + file + "' is a folder, not a file";
        return {};
    }
    // Opening a pipe waits for a writer, and a device may never end: either would hold the run for ever.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "script '" + file + "' is not a regular file (a pipe or a device), so it is not read";
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot read script '" + file + "'";
        return {};
    }
    std::string text(kMaxBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad()) {
        error = "cannot read script '" + file + "'";
        return {};
    }
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > kMaxBytes) {
        error = "script '" + file + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
        return {};
    }
    return Parse(text, error);
}

}  // namespace qv
