/*
 * Holds one shared set of reward odds and cooldowns and replaces it only as a whole. Get triggers
 * the first load; Reload parses the file into a fresh object, checks each part and copies it over
 * the shared one at the very end. PositionOf and CooldownOf then answer from whichever values are
 * in force.
 */
#include "frontend/dialogs/RewardSettings.h"

#include <numeric>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/object/Assets.h"

namespace qv {

namespace {

// Returns false so that a failed check can log and leave in one statement.
bool Fail(const std::string& problem) {
    Log::Error(std::string(RewardSettings::kSettingsFile) + ": " + problem);
    return false;
}

// Entries may already be written when a later one fails, so pass an array that can be thrown away,
// as Reload does. The sum must be exactly 100 because PositionOf spreads draws 0 to 99 over the
// entries.
bool ReadChances(const nlohmann::json& data, std::array<int, RewardSettings::kBoxRewards>& chances) {
    const auto found = data.find("mysteryBoxChances");
    if (found == data.end() || !found->is_array() || found->size() != RewardSettings::kBoxRewards)
        return Fail("\"mysteryBoxChances\" must list five percentages");
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const nlohmann::json& chance = (*found)[i];
        if (!chance.is_number_integer() || chance.get<int>() < 0 || chance.get<int>() > 100)
            return Fail("\"mysteryBoxChances\" entry " + std::to_string(i) + " must be a whole percentage");
        chances[i] = chance.get<int>();
    }
    if (std::accumulate(chances.begin(), chances.end(), 0) != 100)
        return Fail("\"mysteryBoxChances\" must add up to 100");
    return true;
}

// Leaves seconds untouched on failure. The integer test precedes the range test, since get would
// throw on a text.
bool ReadCooldown(const nlohmann::json& cooldowns, const char* name, int& seconds) {
    const auto found = cooldowns.find(name);
    if (found == cooldowns.end() || !found->is_number_integer() || found->get<int>() < 1 ||
        found->get<int>() > RewardSettings::kMaxCooldownSeconds)
        return Fail(std::string("\"cooldownSeconds\".\"") + name + "\" must be a whole number of seconds, 1 to a week");
    seconds = found->get<int>();
    return true;
}

}  // namespace

RewardSettings& RewardSettings::Mutable() {
    static RewardSettings settings;
    return settings;
}

// The static flag runs the load once, whether or not it succeeds. Reload has to use Mutable, not
// Get, or it would re-enter this initialisation.
const RewardSettings& RewardSettings::Get() {
    static const bool loaded = Reload();
    (void)loaded;
    return Mutable();
}

bool RewardSettings::Reload() {
    nlohmann::json data;
    std::string problem;
    if (!Assets::ReadJson(kSettingsFile, data, problem)) return Fail(problem);
    RewardSettings read;
    const auto cooldowns = data.find("cooldownSeconds");
    if (cooldowns == data.end() || !cooldowns->is_object()) return Fail("\"cooldownSeconds\" must be an object");
    if (!ReadChances(data, read.mysteryBoxChances) || !ReadCooldown(*cooldowns, "GetKey", read.keyCooldownSeconds) ||
        !ReadCooldown(*cooldowns, "GetSkis", read.skisCooldownSeconds))
        return false;
    Mutable() = read;
    return true;
}

// Adds up the chances until the sum passes the draw. With 40, 20, 15, 15, 10 the limits are 40,
// 60, 75, 90 and 100: draw 39 gives position 0, 40 gives 1 and 90 gives 4. A chance of 0 does not
// raise the limit, so its position is skipped. A draw of 100 or more falls to the last position.
std::size_t RewardSettings::PositionOf(int draw) const {
    int upTo = 0;
    for (std::size_t position = 0; position < mysteryBoxChances.size(); ++position) {
        upTo += mysteryBoxChances[position];
        if (draw < upTo) return position;
    }
    return mysteryBoxChances.size() - 1;
}

// Any name other than "GetKey" gets the skis cooldown, so a new reward needs its own case here.
int RewardSettings::CooldownOf(std::string_view storedTimeName) const {
    return storedTimeName == "GetKey" ? keyCooldownSeconds : skisCooldownSeconds;
}

}  // namespace qv
