#include <cstdint>
#include <new>

#include <windows.h>
#include <gtest/gtest.h>

#include "launcher/OutOfMemory.h"

namespace {

int breakpoints = 0;
int previousHandlerCalls = 0;

// Stands in for a debugger: counts the trap and steps over it (int3 is one byte).
LONG CALLBACK stepOverBreakpoint(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_BREAKPOINT)
        return EXCEPTION_CONTINUE_SEARCH;
    ++breakpoints;
    const auto next = reinterpret_cast<DWORD_PTR>(exception->ExceptionRecord->ExceptionAddress) + 1;
#if defined(_WIN64)
    exception->ContextRecord->Rip = next;
#else
    exception->ContextRecord->Eip = next;
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The handler that was there before; gives up on the second call.
void previousHandler() {
    if (++previousHandlerCalls == 2)
        std::set_new_handler(nullptr);
}

TEST(OutOfMemory, TrapsThenHandsOverAndTheAllocationIsRetried) {
    void* debugger = AddVectoredExceptionHandler(1, stepOverBreakpoint);
    std::set_new_handler(previousHandler);
    installOutOfMemoryHandler();

    // Fails at once: no heap has half the address space.
    EXPECT_THROW(static_cast<void>(::operator new(SIZE_MAX / 2)), std::bad_alloc);
    EXPECT_EQ(breakpoints, 2);
    EXPECT_EQ(previousHandlerCalls, 2);
    RemoveVectoredExceptionHandler(debugger);
}

}  // namespace
