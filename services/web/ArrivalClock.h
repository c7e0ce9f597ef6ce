#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace qv::web {

// Microseconds since the epoch that never repeat within the process, so two uploads of equal scores are always
// ordered by arrival even inside one microsecond.
class ArrivalClock {
public:
    std::int64_t Next() {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::int64_t last = last_.load();
        std::int64_t next = 0;
        do {
            next = now > last ? now : last + 1;
        } while (!last_.compare_exchange_weak(last, next));
        return next;
    }

private:
    std::atomic<std::int64_t> last_{0};
};

}  // namespace qv::web
