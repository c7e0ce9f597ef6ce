/*
 * Replaces the program's global new and delete so that heap allocations can be counted. Both
 * throwing and nothrow forms go through Allocate, and AllocationCount reads the running total,
 * which callers subtract from a later reading.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed order is enough, since the total guards no other data.
std::atomic<std::size_t> allocations{0};

// Counts the attempt even if malloc fails. Zero bytes become one, as malloc(0) may return null,
// which AllocateOrThrow would take for exhaustion.
void* Allocate(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

namespace qv::bench {
std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace qv::bench

// Every replaceable form that allocates is counted; the aligned forms are left to the library.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Blocks come from malloc, so each delete form must end in free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
