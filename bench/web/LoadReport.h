#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::bench {

// Latencies and failures of one load phase, gathered per client and merged at the end.
struct LoadReport {
    std::vector<std::uint32_t> latenciesMicros;
    std::uint64_t failures = 0;

    void Merge(const LoadReport& other);
    // "name: N requests in S s = R req/s, p50 X ms, p99 Y ms, F failed".
    std::string Summary(const std::string& name, std::chrono::duration<double> elapsed);
};

}  // namespace qv::bench
