/*
 * Wraps the malloc family around the C library's functions and, while the flag is set, keeps a
 * running level of block sizes and its maximum. Sizes come from malloc_usable_size, so they are
 * what a block can hold, not what was asked for. The counters are shared by the whole process, so
 * measurements cannot overlap: construct, run the work, then call stop().
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <algorithm>

// The C library's own entry points, which the functions below stand in front of.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// The benchmark runs on one thread.
bool counting = false;
// Signed, because freeing a block that is older than the measurement can take it below zero.
long long level = 0;
long long peak = 0;

void* counted(void* block) {
    if (counting && block != nullptr) {
        level += static_cast<long long>(malloc_usable_size(block));
        peak = std::max(peak, level);
    }
    return block;
}

void uncount(void* block) {
    if (counting && block != nullptr)
        level -= static_cast<long long>(malloc_usable_size(block));
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }

void* calloc(std::size_t count, std::size_t size) { return counted(__libc_calloc(count, size)); }

void* realloc(void* block, std::size_t size) {
    // Read before the call, since the old block may be gone afterwards.
    const std::size_t before = counting && block != nullptr ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed realloc leaves the old block in place, so its size stays in the level; with size 0,
    // null means it was freed.
    if (moved != nullptr || size == 0)
        level -= static_cast<long long>(before);
    return counted(moved);
}

void* memalign(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    void* made = memalign(alignment, size);
    if (made == nullptr)
        return 12;  // ENOMEM
    *block = made;
    return 0;
}

void free(void* block) {
    // The size must be read while the block still exists.
    uncount(block);
    __libc_free(block);
}

}  // extern "C"

HeapPeak::HeapPeak() {
    level = 0;
    peak = 0;
    counting = true;
}

std::size_t HeapPeak::stop() {
    counting = false;
    return static_cast<std::size_t>(peak);
}
