/*
 * Cuts a board reply into lines and each kept line into fields, using Split for both levels, and
 * copies the fields into rows.
 */
#include "online/BoardText.h"

namespace qv {

namespace {
// A missing field becomes empty text, so short lines still give a row.
std::string Field(const std::vector<std::string_view>& fields, std::size_t index) {
    if (index >= fields.size()) return {};
    return std::string(fields[index].substr(0, BoardText::kMaxFieldLength));
}
}  // namespace

// The pieces are views into text, which must outlive them. "a;;b" gives "a", "" and "b"; empty
// text gives one empty piece.
std::vector<std::string_view> BoardText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Skipped empty lines do not count towards kMaxRows.
std::vector<BoardRow> BoardText::Parse(std::string_view reply) {
    std::vector<BoardRow> rows;
    for (const std::string_view line : Split(reply, '\n')) {
        if (line.empty()) continue;
        if (rows.size() == kMaxRows) break;
        const std::vector<std::string_view> fields = Split(line, ';');
        rows.push_back({Field(fields, 0), Field(fields, 1), Field(fields, 2)});
    }
    return rows;
}

}  // namespace qv
