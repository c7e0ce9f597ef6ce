#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

// Requests per key (a peer address, a player, a connection): each key's bucket holds up to `burst` tokens, refills
// at `rate` tokens a second and pays `cost` per request (one, or a message's bytes). A rate of 0 lets everything
// through. Keys whose buckets are full again are forgotten when the table grows past its bound, so spoofed keys
// cannot exhaust memory.
class TokenBucketLimiter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxKeys = 100'000;

    TokenBucketLimiter(double rate, double burst) : rate_(rate), burst_(burst < 1 ? 1 : burst) {}

    bool Allow(std::string_view key, Clock::time_point now = Clock::now(), double cost = 1);
    // Forgets the key's bucket (a closed connection), so its memory is not held until the table fills.
    void Forget(std::string_view key);

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    double Refilled(const Bucket& bucket, Clock::time_point now) const;
    void ForgetFullBuckets(Clock::time_point now);

    const double rate_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace qv
