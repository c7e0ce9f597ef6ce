/*
 * Limits requests per key with token buckets that are topped up only when looked at, so no timer
 * runs; one mutex guards the table.
 */
#include "common/TokenBucketLimiter.h"

#include <algorithm>

namespace qv {

// With rate 2 and burst 5, 1 token left grows to 4 after 1.5 seconds; the max keeps an earlier
// `now` from taking tokens away.
double TokenBucketLimiter::Refilled(const Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    return std::min(burst_, bucket.tokens + std::max(0.0, seconds) * rate_);
}

// A full bucket equals the one a new key gets, so dropping it changes no answer. The caller holds
// the mutex.
void TokenBucketLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now) >= burst_; });
}

bool TokenBucketLimiter::Allow(std::string_view key, Clock::time_point now, double cost) {
    if (rate_ <= 0) return true;
    const std::scoped_lock lock(mutex_);
    auto found = buckets_.find(std::string(key));
    if (found == buckets_.end()) {
        if (buckets_.size() >= kMaxKeys) ForgetFullBuckets(now);
        // Still full of keys in use: refuse newcomers rather than grow without bound.
        if (buckets_.size() >= kMaxKeys) return false;
        found = buckets_.emplace(std::string(key), Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.updated = now;
    if (bucket.tokens < cost) return false;
    bucket.tokens -= cost;
    return true;
}

void TokenBucketLimiter::Forget(std::string_view key) {
    const std::scoped_lock lock(mutex_);
    buckets_.erase(std::string(key));
}

}  // namespace qv
