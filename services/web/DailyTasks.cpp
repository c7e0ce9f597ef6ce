/*
 * Reads a JSON document into two lists of semicolon-separated texts and picks one text from each
 * by day number. Load parses the file and passes both lists to the constructor, which refuses an
 * empty list or a malformed entry by throwing. The day lookups depend on that check, because they
 * divide by the list's size and do not test it again. What they return are views into the object's
 * own lists, so the object must outlive them.
 */
#include "web/DailyTasks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace qv::web {
namespace {

constexpr std::size_t kMissionFields = 6;
constexpr std::size_t kChallengeFields = 5;
constexpr std::size_t kMaxTextBytes = 256;

// Empty fields are kept, so n separators always give n + 1 fields: "a;;b" gives "a", "" and "b",
// and an empty text gives one empty field. The views point into the text passed in.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// The limit of nine digits keeps the value within an int (at most 999999999), so Number cannot
// overflow on a text that passed here.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLetters(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool KeptByScrambler(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ';' || c == '-' ||
           c == ',';
}

// Expects a text that IsDigits accepted; on anything from_chars cannot read, the result stays 0.
int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Why a task text is unusable, or empty when it is fine.
std::string MissionProblem(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ';');
    if (fields.size() != kMissionFields) return "a mission needs six fields";
    // Fields 0 and 1 get no check of their own here, only the length and character checks that
    // Check applies to the whole text.
    for (std::size_t field = 2; field < kMissionFields; ++field) {
        if (!IsDigits(fields[field])) return "mission field " + std::to_string(field) + " is not digits";
    }
    return {};
}

std::string ChallengeProblem(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ';');
    if (fields.size() != kChallengeFields) return "a challenge needs five fields";
    if (!IsLetters(fields[2])) return "the challenge word is not letters";
    if (!IsDigits(fields[3])) return "the reward kind is not digits";
    const std::vector<std::string_view> range = Split(fields[4], ',');
    // The order of the tests matters: the size is known before range[1] is read, and both parts
    // are digits before Number converts them. The comparison is numeric, so "5,10" passes while
    // "5,5" is refused.
    if (range.size() != 2 || !IsDigits(range[0]) || !IsDigits(range[1]) || Number(range[0]) >= Number(range[1])) {
        return "the reward range is not min,max with min below max";
    }
    return {};
}

void Check(const std::vector<std::string>& texts, std::string_view kind, std::string (*problemOf)(std::string_view)) {
    if (texts.empty()) throw std::runtime_error("no " + std::string(kind) + " given");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        std::string problem = problemOf(text);
        // Each later test overwrites the problem found before it, so a text that is both too long
        // and badly formed is reported as too long.
        if (text.size() > kMaxTextBytes) problem = "longer than " + std::to_string(kMaxTextBytes) + " bytes";
        if (!std::ranges::all_of(text, KeptByScrambler)) problem = "a character the save scrambler drops";
        if (!problem.empty()) {
            std::string message(kind);
            message.append(" ").append(std::to_string(i)).append(" \"").append(text).append("\": ").append(problem);
            throw std::runtime_error(message);
        }
    }
}

std::vector<std::string> Texts(const nlohmann::json& document, const char* key) {
    // On a document that is not a JSON object, find returns end(), so a top-level array ends in
    // this same error.
    const auto found = document.find(key);
    if (found == document.end() || !found->is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a list of texts");
    }
    std::vector<std::string> texts;
    for (const nlohmann::json& entry : *found) {
        if (!entry.is_string()) throw std::runtime_error(std::string("\"") + key + "\" holds a value that is not text");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

std::string_view OnDay(const std::vector<std::string>& texts, std::chrono::sys_days day) {
    const auto count = static_cast<long long>(texts.size());
    // The remainder takes the sign of the day number, so adding count brings days before 1970 into
    // range. With three texts, day 7 gives index 1, and day -1 gives -1, then 2.
    const long long index = ((day.time_since_epoch().count() % count) + count) % count;
    return texts[static_cast<std::size_t>(index)];
}

}  // namespace

DailyTasks DailyTasks::Load(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        const nlohmann::json document = nlohmann::json::parse(input);
        return DailyTasks(Texts(document, "missions"), Texts(document, "challenges"));
    } catch (const std::exception& error) {
        // The constructor runs inside the try as well, so a refused entry gets the file's name in
        // front just like a parse error.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

DailyTasks::DailyTasks(std::vector<std::string> missions, std::vector<std::string> challenges)
    : missions_(std::move(missions)), challenges_(std::move(challenges)) {
    // The members are checked, not the parameters, which are already moved from.
    Check(missions_, "mission", MissionProblem);
    Check(challenges_, "challenge", ChallengeProblem);
}

std::string_view DailyTasks::MissionOn(std::chrono::sys_days day) const { return OnDay(missions_, day); }

std::string_view DailyTasks::ChallengeOn(std::chrono::sys_days day) const { return OnDay(challenges_, day); }

std::chrono::sys_days DailyTasks::UtcDay(std::chrono::system_clock::time_point time) {
    // Rounds down rather than towards zero, so an hour before the 1970 epoch falls on day -1 and
    // not on day 0.
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace qv::web
