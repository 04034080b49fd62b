/*
 * Sends callbacks that fault, hit a breakpoint or finish normally through runGuarded, and checks
 * that the first two give false while the test program itself carries on.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "crash/FaultGuard.h"

namespace {

void readFromNowhere(void* result) {
    *static_cast<int*>(result) = *reinterpret_cast<volatile int*>(static_cast<DWORD_PTR>(0x10));
}

void count(void* calls) { ++*static_cast<int*>(calls); }

void stopAtBreakpoint(void*) { DebugBreak(); }

TEST(FaultGuard, AFaultEndsOnlyTheGuardedCall) {
    // The 7 must survive, since the read from 0x10 faults before anything is stored.
    int result = 7;
    EXPECT_FALSE(runGuarded(readFromNowhere, &result));
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(runGuarded(stopAtBreakpoint, nullptr));

    int calls = 0;
    EXPECT_TRUE(runGuarded(count, &calls));
    EXPECT_TRUE(runGuarded(count, &calls));
    EXPECT_EQ(calls, 2);
}

}  // namespace
