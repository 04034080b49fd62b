/*
 * Routes the global new and delete through malloc and free while counting the blocks still
 * outstanding.
 */
#include "LiveAllocations.h"

#include <cstdlib>
#include <new>

namespace {
long live = 0;

void* allocate(std::size_t size) {
    // malloc(0) may return null, which the next check would take for exhausted memory, while
    // operator new owes a non-null block even for size 0.
    void* block = std::malloc(size != 0 ? size : 1);
    if (block == nullptr)
        throw std::bad_alloc();
    ++live;
    return block;
}

void deallocate(void* block) {
    if (block == nullptr)
        return;
    --live;
    std::free(block);
}
}  // namespace

long liveAllocations() { return live; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { deallocate(block); }
void operator delete[](void* block) noexcept { deallocate(block); }
void operator delete(void* block, std::size_t) noexcept { deallocate(block); }
void operator delete[](void* block, std::size_t) noexcept { deallocate(block); }
