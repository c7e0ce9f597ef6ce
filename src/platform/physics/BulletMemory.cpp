/*
 * Serves Bullet's smaller allocations from one free list per size class and passes the larger ones
 * to the heap. Install hands Allocate and Free to Bullet; Allocate records the size class in a
 * header before each new block, and Free reads it there to choose between list and heap, as it is
 * told no size.
 */
#include "platform/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace qv {
namespace {

constexpr std::size_t kClasses = BulletMemory::kLargestPooled / BulletMemory::kAlignment;
// One past the last list's index (4096 / 16 = 256 lists, 0 to 255), so it never names a list.
constexpr std::size_t kUnpooled = kClasses;

// Before each block: its size class (kUnpooled for a large one), padded so the block keeps Bullet's alignment.
struct alignas(BulletMemory::kAlignment) Header {
    std::size_t sizeClass;
};

// The link lies in the freed block's own first bytes, so the lists take no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses> freeLists{};
std::size_t heapBlockCount = 0;

// Sizes 1 to 16 give class 0, 17 to 32 class 1 and 4096 class 255; zero is handled apart because
// size - 1 would wrap.
std::size_t SizeClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / BulletMemory::kAlignment; }

}  // namespace

bool BulletMemory::Install() {
    static const bool installed = [] {
        btAlignedAllocSetCustomAligned(Allocate, Free);
        return true;
    }();
    return installed;
}

std::size_t BulletMemory::heapBlocks() { return heapBlockCount; }

void* BulletMemory::Allocate(std::size_t size, int alignment) {
    if (alignment > static_cast<int>(kAlignment)) {
        // Bullet asks for 16 at most; a larger alignment would need another header layout.
        std::fprintf(stderr, "Bullet asked for a %d-byte alignment; at most %zu is kept\n", alignment, kAlignment);
        std::abort();
    }
    const std::size_t sizeClass = size <= kLargestPooled ? SizeClassOf(size) : kUnpooled;
    if (sizeClass != kUnpooled && freeLists[sizeClass] != nullptr) {
        FreeBlock* reused = freeLists[sizeClass];
        freeLists[sizeClass] = reused->next;
        return reused;
    }
    // Rounded up to the whole class, so a reused block fits any request of it: 20 bytes are class
    // 1 and get 32.
    const std::size_t blockSize = (SizeClassOf(size) + 1) * kAlignment;
    void* memory = std::aligned_alloc(kAlignment, sizeof(Header) + blockSize);
    if (memory == nullptr) throw std::bad_alloc();
    ++heapBlockCount;
    auto* header = static_cast<Header*>(memory);
    header->sizeClass = sizeClass;
    return header + 1;
}

void BulletMemory::Free(void* block) {
    if (block == nullptr) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->sizeClass == kUnpooled) {
        std::free(header);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = freed;
}

}  // namespace qv
