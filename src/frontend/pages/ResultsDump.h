#pragma once

#include <string_view>

namespace qv {

// The results page's dump for headless scripts (`dump Results`): whether the score went up, the player's
// country and the rows its boards show.
class ResultsDump {
public:
    static void Add(std::string_view owner);
};

}  // namespace qv
