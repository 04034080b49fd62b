/*
 * Puts a breakpoint in front of the earlier new-handler, which is kept to run if execution
 * resumes.
 */
#include "OutOfMemoryHandler.h"

#include <new>

#include <intrin.h>

namespace {
std::new_handler previousNewHandler = nullptr;
}

void installOutOfMemoryHandler() { previousNewHandler = std::set_new_handler(outOfMemoryHandler); }

void outOfMemoryHandler() {
    __debugbreak();
    if (previousNewHandler != nullptr)
        previousNewHandler();
}
