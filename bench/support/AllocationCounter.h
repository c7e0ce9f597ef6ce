#pragma once

#include <cstddef>

namespace qv::bench {

// Counts calls to the global operator new, so a benchmark can report heap allocations per iteration.
std::size_t AllocationCount();

}  // namespace qv::bench
