#include "HeapUsage.h"

#include <malloc.h>

std::size_t heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    // Small blocks come from the arena, large ones are mapped on their own.
    return info.uordblks + info.hblkhd;
}
