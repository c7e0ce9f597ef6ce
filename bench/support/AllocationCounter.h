#pragma once

#include <cstddef>

namespace qv::bench {

// Counts every heap block handed out in this program (malloc, calloc, realloc, the aligned forms and operator new,
// from any library), so a benchmark can report heap allocations per iteration.
std::size_t AllocationCount();

}  // namespace qv::bench
