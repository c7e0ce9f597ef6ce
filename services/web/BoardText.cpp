/*
 * Builds the board reply in row order. The line feed goes in front of a row once the text holds
 * something, so the first gets none.
 */
#include "web/BoardText.h"

#include "web/ServiceReply.h"

namespace qv::web {

std::string BoardText::Of(const std::vector<BoardRow>& rows) {
    if (rows.empty()) return std::string(ServiceReply::kNothing);
    std::string text;
    for (const BoardRow& row : rows) {
        if (!text.empty()) text.push_back('\n');
        text += row.name;
        text.push_back(';');
        text += row.avatar;
        text.push_back(';');
        text += std::to_string(row.score);
    }
    return text;
}

}  // namespace qv::web
