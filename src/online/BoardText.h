#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One row of a board reply: "name;avatar;score", further fields ignored.
struct BoardRow {
    std::string name;
    std::string avatar;  // an image address, or "Null"
    std::string score;   // decimal text as the service sent it
};

// The service's board text: rows separated by line feeds, empty lines skipped, in the service's order.
class BoardText {
public:
    // A hostile or broken service cannot make the game build boards without end.
    static constexpr std::size_t kMaxRows = 100;
    static constexpr std::size_t kMaxFieldLength = 256;

    // "null" or an empty reply: there is nothing to show.
    static bool IsNothing(std::string_view reply) { return reply.empty() || reply == "null"; }
    static std::vector<BoardRow> Parse(std::string_view reply);
    // The text split on the separator, every piece kept (empty ones too).
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace qv
