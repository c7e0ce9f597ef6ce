#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A mission as the service sends it and the store keeps it: six ";" fields, of which the game reads 2 to 5.
struct MissionText {
    static constexpr std::size_t kFields = 6;
    int indexItem = 0;
    int totalItem = 0;
    int indexBonus = 0;
    int totalBonus = 0;

    // Nothing when the text has another field count; numbers are read digits only, unchecked.
    static std::optional<MissionText> Parse(std::string_view text);
};

// A challenge: five ";" fields; 2 the word, 3 the reward kind, 4 the reward range "min,max".
struct ChallengeText {
    static constexpr std::size_t kFields = 5;
    std::string word;
    int indexBonus = 0;
    int minBonus = 0;
    int maxBonus = 0;

    static std::optional<ChallengeText> Parse(std::string_view text);
};

}  // namespace qv
