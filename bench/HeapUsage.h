#pragma once

#include <cstddef>

// Bytes the C library's heap has handed out and not yet taken back, whoever asked for them
// (operator new, malloc, a library's own allocation functions).
std::size_t heapBytesInUse();
