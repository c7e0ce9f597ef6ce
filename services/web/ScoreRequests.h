#pragma once

#include "web/HttpReply.h"
#include "web/HttpRequest.h"

#include "common/TokenBucketLimiter.h"
#include "web/ArrivalClock.h"
#include "web/ScoreStore.h"
#include "web/ServiceSettings.h"

namespace qv::web {

// The score upload and the two boards.
class ScoreRequests {
public:
    static constexpr std::size_t kMaxTableBytes = 32;
    static constexpr std::size_t kMaxIdUserBytes = 128;
    // Names and avatars are cut or dropped by the cleaner, never refused: the player could never post again.
    static constexpr std::size_t kMaxTextBytes = 8 * 1024;
    // The game reads board scores with a 32-bit parser: a larger one would end its rival list early.
    static constexpr std::int64_t kMaxScore = 2'147'483'647;
    static constexpr std::int64_t kMaxRaceCount = 1000;
    static constexpr std::int64_t kMaxLimit = 1'000'000;

    ScoreRequests(const ServiceSettings& settings, ScoreStore& store);

    void PostScore(const HttpRequest& request, HttpReply& response);
    void CountryBoard(const HttpRequest& request, HttpReply& response);
    void RaceBoard(const HttpRequest& request, HttpReply& response);

private:
    bool KnownTable(const std::string& table) const;
    int RowsFor(std::int64_t limit) const;

    const ServiceSettings& settings_;
    ScoreStore& store_;
    TokenBucketLimiter playerLimiter_;
    ArrivalClock clock_;
};

}  // namespace qv::web
