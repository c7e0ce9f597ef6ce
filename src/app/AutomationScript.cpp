/*
 * Turns script text into a list of steps, one for each line that holds a command. Load reads the
 * file into memory, with a limit on its size, and hands the text to Parse; both report trouble
 * through the error string and then return a script with no steps. Command names and arguments are
 * only split here, not checked, so an unknown command passes through.
 */
#include "app/AutomationScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/Utf8.h"

namespace qv {

AutomationScript AutomationScript::Parse(const std::string& text, std::string& error) {
    AutomationScript script;
    error.clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so a step's line matches what an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Names from the script reach the report, which must stay valid JSON.
        if (!Utf8::IsValid(line)) {
            error = "script line " + std::to_string(number) + ": not valid UTF-8";
            return {};
        }
        // The cut comes at the first '#', even inside a word: "tap a#b" leaves "tap" and "a".
        if (const std::size_t comment = line.find('#'); comment != std::string::npos) line.resize(comment);
        std::istringstream words(line);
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
    // The error_code form does not throw; a missing path gives false here and is reported when the
    // open fails.
    if (std::filesystem::is_directory(file, failure)) {
        error = "script '" + file + "' is a folder, not a file";
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot read script '" + file + "'";
        return {};
    }
    // The spare byte tells a full-size file from a larger one: 1048576 bytes pass, while 1048577
    // fill the buffer and are refused without reading the rest.
    std::string text(kMaxBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is normal; only bad()
    // means the read itself broke.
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
