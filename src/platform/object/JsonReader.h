#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qv {

// Parses untrusted JSON text: nesting is bounded, so neither the parse nor the code walking the result runs out
// of stack, and every fault of the library comes back as text naming where in the document it happened.
class JsonReader {
public:
    static constexpr int kMaxNesting = 128;

    // False with "not valid JSON at objects[2].position[0]: ..." in problem.
    static bool Parse(std::string_view text, nlohmann::json& data, std::string& problem);

    // Runs code that reads parsed data; a fault of the library comes back as its text rather than unwinding on.
    template <class Action>
    static std::optional<std::string> FaultOf(Action&& action) {
        try {
            action();
            return std::nullopt;
        } catch (const nlohmann::json::exception& fault) {
            return fault.what();
        }
    }
};

}  // namespace qv
