#pragma once

#include <cstddef>
#include <new>

namespace qv {

// A base for a final component that play adds and removes over and over (a coin's pull): a freed one's
// memory is kept for the next, so once as many have lived at once as ever will, adding one takes nothing
// from the heap. Components live on the main thread only, so the free list takes no lock.
template <class Recycled>
class RecycledAllocation {
public:
    // Frees count blocks ahead, so that the first time that many live at once takes nothing from the heap.
    static void Preallocate(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) free_ = ::new (::operator new(sizeof(Recycled))) FreeBlock{free_};
    }
    static void* operator new(std::size_t size) {
        if (size != sizeof(Recycled) || free_ == nullptr) return ::operator new(size);
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        if (memory == nullptr) return;
        if (size != sizeof(Recycled)) return ::operator delete(memory, size);
        free_ = ::new (memory) FreeBlock{free_};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static inline FreeBlock* free_ = nullptr;
};

}  // namespace qv
