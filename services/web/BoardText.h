#pragma once

#include <string>
#include <vector>

#include "web/ScoreStore.h"

namespace qv::web {

// The board reply: "name;avatar;score" rows joined by line feeds with none after the last, or "null" when the
// board is empty. Names and avatars are cleaned before they are stored, so each row keeps its three fields.
struct BoardText {
    static std::string Of(const std::vector<BoardRow>& rows);
};

}  // namespace qv::web
