/*
 * Loads the reward odds and cooldowns from a JSON file and answers lookups on them. Get triggers
 * one load on its first call and then returns the shared instance. Reload fills a separate copy
 * and replaces the shared one only when everything has passed, so readers do not meet half-read
 * values.
 */
#include "frontend/dialogs/RewardSettings.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"

namespace qv {

namespace {

constexpr const char* kChancesKey = "mysteryBoxChances";
constexpr const char* kCooldownsKey = "cooldownSeconds";

bool CheckChances(const std::vector<int>& chances, DataFile& file) {
    const std::string where = std::string("reward settings: field '") + kChancesKey + "'";
    if (chances.size() != RewardSettings::kBoxRewards) return file.Fail(where, "must list five percentages");
    for (std::size_t i = 0; i < chances.size(); ++i) {
        if (chances[i] < 0 || chances[i] > 100)
            return file.Fail(where + "[" + std::to_string(i) + "]", "must be a whole percentage");
    }
    // PositionOf relies on this total: with less than 100, the draws left over would all fall to
    // the last reward.
    if (std::accumulate(chances.begin(), chances.end(), 0) != 100) return file.Fail(where, "must add up to 100");
    return true;
}

}  // namespace

RewardSettings& RewardSettings::Mutable() {
    static RewardSettings settings;
    return settings;
}

const RewardSettings& RewardSettings::Get() {
    // A static initialiser runs once, so a failed first load is not retried on later calls; only
    // Reload tries again.
    static const bool loaded = Reload();
    (void)loaded;
    return Mutable();
}

bool RewardSettings::Reload() {
    DataFile file(kSettingsFile);
    nlohmann::json data;
    RewardSettings read;
    std::vector<int> chances;
    const auto cooldowns = [&read](FieldVisitor& v) {
        const FieldRange seconds = FieldRange::Between(1, kMaxCooldownSeconds);
        v("GetKey", read.keyCooldownSeconds, seconds);
        v("GetSkis", read.skisCooldownSeconds, seconds);
    };
    const auto top = [&chances](FieldVisitor& v) { v(kChancesKey, chances); };
    const std::string where = "reward settings";
    // The checks stop at the first failure, so the cooldown block is looked up only after the top
    // level has loaded.
    const bool loaded =
        file.Read(data) && file.Load(top, data, where, {kChancesKey, kCooldownsKey}, {"comment", kCooldownsKey}) &&
        file.Load(cooldowns, data[kCooldownsKey], where + ": " + kCooldownsKey, {"GetKey", "GetSkis"}) &&
        CheckChances(chances, file);
    if (!loaded) return file.Report();
    std::copy(chances.begin(), chances.end(), read.mysteryBoxChances.begin());
    Mutable() = read;
    return true;
}

// Adds up the chances until the sum passes the draw. With 40, 20, 15, 15, 10, a draw of 39 gives
// position 0, 40 and 59 give 1, and 60 gives 2. A chance of 0 adds no draws, and a draw of 100 or
// more gives the last position.
std::size_t RewardSettings::PositionOf(int draw) const {
    int upTo = 0;
    for (std::size_t position = 0; position < mysteryBoxChances.size(); ++position) {
        upTo += mysteryBoxChances[position];
        if (draw < upTo) return position;
    }
    return mysteryBoxChances.size() - 1;
}

int RewardSettings::CooldownOf(std::string_view storedTimeName) const {
    // Names other than "GetKey" get the skis cooldown.
    return storedTimeName == "GetKey" ? keyCooldownSeconds : skisCooldownSeconds;
}

}  // namespace qv
