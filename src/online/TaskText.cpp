/*
 * Cuts the service's mission and challenge texts at their separators and turns the fields into
 * numbers.
 */
#include "online/TaskText.h"

#include "core/Modules.h"
#include "data/SavedTextForms.h"
#include "online/BoardText.h"

namespace qv {

std::optional<MissionText> MissionText::Parse(std::string_view text) {
    const auto fields = BoardText::Split(text, ';');
    // The exact count makes the fixed indexes below valid. "a;b;3;10;1;50" gives item 3, total 10,
    // bonus 1 and bonus total 50.
    if (fields.size() != kFields) return std::nullopt;
    return MissionText{Modules::IntParseFast(fields[2]), Modules::IntParseFast(fields[3]),
                       Modules::IntParseFast(fields[4]), Modules::IntParseFast(fields[5])};
}

std::optional<ChallengeText> ChallengeText::Parse(std::string_view text) {
    const auto fields = BoardText::Split(text, ';');
    if (fields.size() != kFields) return std::nullopt;
    // "100,500" gives 100 and 500; a lone "100" leaves maxBonus at 0.
    const auto range = BoardText::Split(fields[4], ',');
    return ChallengeText{std::string(fields[2]), Modules::IntParseFast(fields[3]), Modules::IntParseFast(range[0]),
                         range.size() > 1 ? Modules::IntParseFast(range[1]) : 0};
}

}  // namespace qv
