#include "app/AutomationScript.h"

#include <fstream>
#include <sstream>

namespace qv {

AutomationScript AutomationScript::Parse(const std::string& text, std::string& error) {
    AutomationScript script;
    error.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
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
    std::ifstream stream(file);
    if (!stream) {
        error = "cannot read script '" + file + "'";
        return {};
    }
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), error);
}

}  // namespace qv
