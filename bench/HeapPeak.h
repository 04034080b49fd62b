#pragma once

#include <cstddef>

// The highest level the heap reaches while something runs, whoever allocates (operator new,
// malloc, a library's own functions): the process's malloc family is counted, but only between
// start and stop, so that the timed runs pay one test of a flag per call and nothing more.
class HeapPeak {
public:
    HeapPeak();
    // The peak, in bytes above the level at construction.
    std::size_t stop();
};
