#include "LoadReport.h"

#include <algorithm>
#include <cstdio>

namespace qv::bench {

void LoadReport::Merge(const LoadReport& other) {
    latenciesMicros.insert(latenciesMicros.end(), other.latenciesMicros.begin(), other.latenciesMicros.end());
    failures += other.failures;
}

std::string LoadReport::Summary(const std::string& name, std::chrono::duration<double> elapsed) {
    std::ranges::sort(latenciesMicros);
    const auto percentile = [&](double fraction) {
        if (latenciesMicros.empty()) return 0.0;
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(latenciesMicros.size() - 1));
        return latenciesMicros[index] / 1000.0;
    };
    char line[256];
    std::snprintf(line, sizeof line,
                  "%-16s %8zu requests in %5.2f s = %8.0f req/s, p50 %6.3f ms, p99 %6.3f ms, %llu failed", name.c_str(),
                  latenciesMicros.size(), elapsed.count(),
                  static_cast<double>(latenciesMicros.size()) / elapsed.count(), percentile(0.50), percentile(0.99),
                  static_cast<unsigned long long>(failures));
    return line;
}

}  // namespace qv::bench
