#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::web {

// The missions and challenges the service hands out, one of each per UTC day, the same for every player.
// Loaded from a JSON file {"missions": [...], "challenges": [...]} of data texts, each checked at load:
// a mission has six ";"-separated fields with digits in fields 2 to 5, a challenge five with a word in field 2,
// digits in field 3 and a "min,max" range (min below max) in field 4. Every character must be one the game's
// save scrambler keeps (digits, Latin letters, ";", "-", ","), or the game would lose the task at its next launch.
class DailyTasks {
public:
    // Throws std::runtime_error naming the file and the entry when the file is missing or an entry is wrong.
    static DailyTasks Load(const std::filesystem::path& file);
    // From texts already in memory; throws like Load.
    DailyTasks(std::vector<std::string> missions, std::vector<std::string> challenges);

    std::string_view MissionOn(std::chrono::sys_days day) const;
    std::string_view ChallengeOn(std::chrono::sys_days day) const;

    static std::chrono::sys_days UtcDay(std::chrono::system_clock::time_point time);

private:
    std::vector<std::string> missions_;
    std::vector<std::string> challenges_;
};

}  // namespace qv::web
