#pragma once

#include <cstddef>

namespace qv {

// Bullet's memory, kept by size class: a freed block waits on its class's list for the next request of that size,
// so the proxies and tree nodes a pooled collider takes each time it re-enters the world come from the blocks the
// last one left, not from the heap. Bullet frees every block with the allocator of the moment, so this one is
// installed during static initialisation, before anything is made with Bullet; blocks go back to the heap only
// when the program ends. For one thread, as the physics world is.
class BulletMemory {
public:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLargestPooled = 4096;  // larger blocks (the arrays' growth) go to the heap

    // Makes Bullet allocate here; once is enough, later calls change nothing. True, for a static initialiser.
    static bool Install();
    // How many requests the heap has answered: a block was new, not one handed back.
    static std::size_t heapBlocks();

private:
    static void* Allocate(std::size_t size, int alignment);
    static void Free(void* block);
};

}  // namespace qv
