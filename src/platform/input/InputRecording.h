#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputJournal.h"

namespace qv {

// A run's input frame by frame, with named facts about the run (its seed, what it reached), kept in a text
// file that ends in a checksum. Recording keeps what every frame applied; playing replaces every frame's
// live input with the recorded frame's, so a run from the same start repeats itself exactly.
class InputRecording final : public InputJournal {
public:
    static constexpr int kFormat = 1;
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    enum class Mode { record, play };

    explicit InputRecording(Mode mode) : mode_(mode) {}

    void Frame(long frame, std::vector<InputEvent>& events, std::string& text) override;

    // Facts are single words (letters, digits, '.', '-', '_', '/', '+').
    void SetFact(const std::string& name, const std::string& value) { facts_[name] = value; }
    const std::string* Fact(const std::string& name) const;
    const std::map<std::string, std::string>& facts() const { return facts_; }
    std::size_t eventCount() const { return events_.size(); }

    bool Save(const std::filesystem::path& file, std::string& error) const;
    // A recording to play back; refused with the reason in error when the file is not a regular one, is
    // damaged or was written by another version of the game (the fact "game" against gameVersion).
    static std::optional<InputRecording> Load(const std::filesystem::path& file, const std::string& gameVersion,
                                              std::string& error);
    // Load's reading of a file's whole content; source names the file in error.
    static std::optional<InputRecording> Parse(const std::string& content, const std::string& source,
                                               const std::string& gameVersion, std::string& error);
    // A file's content: body and the checksum line that closes it.
    static std::string Sealed(const std::string& body);

private:
    struct Entry {
        long frame = 0;
        InputEvent event;
    };
    struct Typed {
        long frame = 0;
        std::string text;
    };

    std::string Body() const;
    bool ParseLine(const std::string& line, std::string& error);

    Mode mode_;
    std::map<std::string, std::string> facts_;
    std::vector<Entry> events_;
    std::vector<Typed> texts_;
    std::size_t nextEvent_ = 0;
    std::size_t nextText_ = 0;
};

}  // namespace qv
