#include "launcher/OutOfMemory.h"

#include <new>

#include <windows.h>

namespace {

std::new_handler previousNewHandler = nullptr;

void outOfMemoryHandler() {
    // Without a debugger this reaches the unhandled-exception filter, which reports and ends.
    DebugBreak();
    if (previousNewHandler != nullptr)
        previousNewHandler();
}

}  // namespace

void installOutOfMemoryHandler() { previousNewHandler = std::set_new_handler(outOfMemoryHandler); }
