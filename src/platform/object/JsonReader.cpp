/*
 * Parses JSON while a callback keeps a stack of the open objects and arrays. The depth of that
 * stack bounds the nesting, and its contents tell where a fault was met. Parse turns library
 * faults and excess depth into false and a message.
 */
#include "platform/object/JsonReader.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxKeyShown = 64;

// Not a json::exception, so Parse needs a catch of its own for it.
class NestingTooDeep : public std::runtime_error {
public:
    NestingTooDeep()
        : std::runtime_error("nested deeper than " + std::to_string(JsonReader::kMaxNesting) + " levels") {}
};

// Follows the parse as a path of keys and indices, so a fault can say where it was met.
class DocumentPath {
public:
    bool Follow(json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                // With 128 containers open, the start of a 129th throws.
                if (frames_.size() >= JsonReader::kMaxNesting) throw NestingTooDeep();
                frames_.push_back({event == json::parse_event_t::array_start, 0, {}});
                break;
            case json::parse_event_t::key:
                frames_.back().key = parsed.get<std::string>().substr(0, kMaxKeyShown);
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                frames_.pop_back();
                // Comes after the pop, so the closed container counts as one element of the array
                // around it.
                CountElement();
                break;
            case json::parse_event_t::value:
                CountElement();
                break;
        }
        // True tells the library to keep the parsed value.
        return true;
    }

    // An index counts finished elements, so it names the one being read. Frames with key
    // "objects", index 2, key "position" and index 0 give objects[2].position[0].
    std::string Text() const {
        std::string text;
        for (const Frame& frame : frames_) {
            if (frame.isArray) text += "[" + std::to_string(frame.index) + "]";
            else if (!frame.key.empty()) text += (text.empty() ? "" : ".") + frame.key;
        }
        return text.empty() ? "the top" : text;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t index;
        std::string key;
    };

    void CountElement() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    std::vector<Frame> frames_;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, json& data, std::string& problem) {
    DocumentPath path;
    const auto refuse = [&](const std::exception& fault) {
        problem = "not valid JSON at " + path.Text() + ": " + fault.what();
        return false;
    };
    try {
        const auto follow = [&path](int, json::parse_event_t event, json& parsed) {
            return path.Follow(event, parsed);
        };
        // A throw skips the assignment, so data keeps its old value on failure.
        data = json::parse(text, follow);
        return true;
    } catch (const json::exception& fault) {
        return refuse(fault);
    } catch (const NestingTooDeep& fault) {
        return refuse(fault);
    }
}

}  // namespace qv
