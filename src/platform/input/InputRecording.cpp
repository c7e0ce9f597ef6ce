/*
 * Keeps a run's input per frame in memory and converts it to and from lines of text closed by a
 * checksum. While recording, Frame appends to two lists, one of events and one of typed text, and
 * Save writes them out through Body and Sealed. Load checks the file and hands its content to
 * Parse, which tests the checksum, the format line, every further line through ParseLine and
 * finally the game version. In play mode Frame moves a cursor through each list and never back, so
 * frames must be asked for in ascending order.
 */
#include "platform/input/InputRecording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace qv {
namespace {

constexpr const char* kMagic = "quorvex-input-recording";
// The longest accepted text takes 2048 hex digits, so its line stays well below this limit.
constexpr std::size_t kMaxLine = 4096;
constexpr std::size_t kMaxText = 1024;
// keyUp has to stay the last kind: it is 4, so ParseLine accepts 0 to 4. Files store these
// numbers, so reordering the kinds would change what an existing recording means.
constexpr int kKinds = static_cast<int>(InputEvent::Kind::keyUp) + 1;

// 64-bit FNV-1a, with the multiplication wrapping. Reading bytes as unsigned keeps those above 127
// from sign-extending into the upper bits.
std::uint64_t Checksum(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Gives lower-case digits without leading zeros, so 255 is "ff". Parse compares this text and not
// the number, so a padded or upper-case checksum is refused.
std::string Hex(std::uint64_t value) {
    char buffer[17];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return std::string(buffer, end);
}

// Floats in their shortest form that reads back to the same value.
std::string Number(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

bool IsWord(const std::string& text) {
    // isalnum is undefined for negative values, hence the unsigned parameter.
    return !text.empty() && text.size() <= 128 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_' || c == '/' || c == '+';
    });
}

// The whole token must be the number: "12x" fails because parsing stops before the end, and an
// empty or overflowing token fails through ec.
template <typename T>
bool Read(const std::string& token, T& value) {
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Two digits per byte keep typed spaces and newlines from splitting a line: "A b" becomes 412062.
std::string HexText(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char byte : text) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

bool FromHexText(const std::string& hex, std::string& text) {
    if (hex.size() % 2 != 0 || hex.size() / 2 > kMaxText) return false;
    text.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto result = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // For a pair such as "4g" from_chars succeeds on the 4 alone; the end pointer is what
        // gives it away.
        if (result.ec != std::errc() || result.ptr != hex.data() + i + 2) return false;
        text += static_cast<char>(value);
    }
    return true;
}

}  // namespace

const std::string* InputRecording::Fact(const std::string& name) const {
    const auto found = facts_.find(name);
    return found == facts_.end() ? nullptr : &found->second;
}

void InputRecording::Frame(long frame, std::vector<InputEvent>& events, std::string& text) {
    if (mode_ == Mode::record) {
        for (const InputEvent& event : events) events_.push_back({frame, event});
        if (!text.empty()) texts_.push_back({frame, text});
        return;
    }
    // Live input goes first, so a frame with nothing recorded plays as a frame without input.
    events.clear();
    text.clear();
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame < frame) ++nextEvent_;
    // Entries of frames that were passed over are dropped, not applied late: with events at 3, 3
    // and 7, a call for frame 5 skips both 3s, returns nothing and leaves the 7 waiting.
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame == frame)
        events.push_back(events_[nextEvent_++].event);
    while (nextText_ < texts_.size() && texts_[nextText_].frame < frame) ++nextText_;
    if (nextText_ < texts_.size() && texts_[nextText_].frame == frame) text = texts_[nextText_++].text;
}

std::string InputRecording::Body() const {
    std::ostringstream out;
    out << kMagic << ' ' << kFormat << '\n';
    for (const auto& [name, value] : facts_) out << "fact " << name << ' ' << value << '\n';
    std::size_t typed = 0;
    for (const Entry& entry : events_) {
        // Merges both lists by frame, text before the events of the same frame. Events at 1 and 4
        // with texts at 4 and 9 come out as event 1, text 4, event 4, text 9, the last one from
        // the loop below.
        for (; typed < texts_.size() && texts_[typed].frame <= entry.frame; ++typed)
            out << "text " << texts_[typed].frame << ' ' << HexText(texts_[typed].text) << '\n';
        out << "event " << entry.frame << ' ' << static_cast<int>(entry.event.kind) << ' '
            << Number(entry.event.position.x) << ' ' << Number(entry.event.position.y) << ' ' << entry.event.key
            << '\n';
    }
    for (; typed < texts_.size(); ++typed)
        out << "text " << texts_[typed].frame << ' ' << HexText(texts_[typed].text) << '\n';
    return out.str();
}

bool InputRecording::Save(const std::filesystem::path& file, std::string& error) const {
    // Facts are checked before the file is opened, because opening truncates it; a refused save
    // leaves an earlier recording as it was.
    for (const auto& [name, value] : facts_) {
        if (!IsWord(name) || !IsWord(value)) {
            error = "the recording's fact '" + name + "' is not a single word";
            return false;
        }
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << Sealed(Body());
    // Closing flushes what is still buffered, so the test below also sees a write that fails only
    // now, as well as a failed open.
    stream.close();
    if (stream) return true;
    error = "cannot write the recording to '" + file.string() + "'";
    return false;
}

// Splits the line at whitespace. A missing number leaves its token empty, which Read refuses, and
// a surplus word lands in rest and fails the line. The returns use the comma operator: they set
// error, then yield false.
bool InputRecording::ParseLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string word, a, b, c, d, e, rest;
    in >> word;
    if (word == "fact") {
        in >> a >> b;
        if (!IsWord(a) || !IsWord(b) || (in >> rest)) return error = "a fact is not a name and a word", false;
        facts_[a] = b;
        return true;
    }
    // Starting from 0 also refuses a negative frame on the first event.
    const long last = events_.empty() ? 0 : events_.back().frame;
    if (word == "event") {
        Entry entry;
        int kind = 0;
        in >> a >> b >> c >> d >> e;
        if (!Read(a, entry.frame) || !Read(b, kind) || !Read(c, entry.event.position.x) ||
            !Read(d, entry.event.position.y) || !Read(e, entry.event.key) || (in >> rest))
            return error = "an event line does not read", false;
        // Several events may share a frame, but a lower frame after a higher one would be skipped
        // by Frame's cursor. The finite test is needed because from_chars reads "inf" and "nan" as
        // numbers.
        if (entry.frame < last || kind < 0 || kind >= kKinds || !std::isfinite(entry.event.position.x) ||
            !std::isfinite(entry.event.position.y))
            return error = "an event is out of order or out of range", false;
        entry.event.kind = static_cast<InputEvent::Kind>(kind);
        events_.push_back(entry);
        return true;
    }
    if (word == "text") {
        Typed typed;
        in >> a >> b;
        if (!Read(a, typed.frame) || typed.frame < 0 || !FromHexText(b, typed.text) || (in >> rest))
            return error = "a text line does not read", false;
        // Frames must strictly rise here, since Frame hands out one text per frame and would skip
        // a second one.
        if (!texts_.empty() && typed.frame <= texts_.back().frame) return error = "typed text is out of order", false;
        texts_.push_back(std::move(typed));
        return true;
    }
    error = "an unknown line '" + line.substr(0, 40) + "'";
    return false;
}

// The body must be empty or end in a newline, because Parse accepts the checksum only at the start
// of a line.
std::string InputRecording::Sealed(const std::string& body) { return body + "checksum " + Hex(Checksum(body)) + '\n'; }

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file, const std::string& gameVersion,
                                                   std::string& error) {
    const std::string named = "the recording '" + file.string() + "'";
    std::error_code statusError;
    // A pipe or a device could hold the program for ever; a recording is only ever a file.
    if (std::filesystem::exists(file, statusError) && !std::filesystem::is_regular_file(file, statusError))
        return error = named + " is not a regular file", std::nullopt;
    std::error_code sizeError;
    // A missing file passes the test above and is reported here with the system's message. The
    // size is known before any content is read into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    if (sizeError) return error = "cannot read " + named + ": " + sizeError.message(), std::nullopt;
    if (size > kMaxFileBytes) return error = named + " is larger than any recording", std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return Parse(content, file.string(), gameVersion, error);
}

std::optional<InputRecording> InputRecording::Parse(const std::string& content, const std::string& source,
                                                    const std::string& gameVersion, std::string& error) {
    const std::string named = "the recording '" + source + "'";
    // The search runs from the end because a fact may itself be named "checksum"; the closing line
    // is the last match.
    const std::size_t tail = content.rfind("checksum ");
    if (tail == std::string::npos || (tail != 0 && content[tail - 1] != '\n'))
        return error = named + " is damaged: it has no checksum (cut short?)", std::nullopt;
    const std::string body = content.substr(0, tail);
    // 9 is the length of "checksum " with its space. One final newline may be absent, but anything
    // else after the digits makes the comparison fail.
    std::string stated = content.substr(tail + 9);
    if (!stated.empty() && stated.back() == '\n') stated.pop_back();
    if (stated != Hex(Checksum(body)))
        return error = named + " is damaged: its checksum does not match its content", std::nullopt;

    std::istringstream lines(body);
    std::string line;
    std::getline(lines, line);
    if (line != std::string(kMagic) + ' ' + std::to_string(kFormat)) {
        return error = named + " is not a recording of this format (" + kMagic + ' ' + std::to_string(kFormat) +
                       "): it was made by another version of the game",
               std::nullopt;
    }
    InputRecording recording(Mode::play);
    while (std::getline(lines, line)) {
        if (line.size() > kMaxLine) return error = named + " is damaged: a line is too long", std::nullopt;
        std::string lineError;
        if (!recording.ParseLine(line, lineError)) return error = named + " is damaged: " += lineError, std::nullopt;
    }
    // Whoever records must set the fact "game" before saving, or the file is refused here. It may
    // stand anywhere among the lines, so it is looked up after all are read.
    const std::string* made = recording.Fact("game");
    if (made == nullptr || *made != gameVersion) {
        return error = named + " was made by version " + (made != nullptr ? *made : "(unknown)") +
                       " of the game, this is " + gameVersion + ": a replay needs the version that recorded it",
               std::nullopt;
    }
    return recording;
}

}  // namespace qv
