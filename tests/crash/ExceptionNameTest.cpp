#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "crash/ExceptionName.h"

namespace {

TEST(ExceptionName, KnownCodesHaveThePlatformNameWithoutPrefix) {
    const struct {
        DWORD code;
        const char* name;
    } cases[] = {
        {0x80000001, "GUARD_PAGE"},
        {0x80000003, "BREAKPOINT"},
        {0xC0000005, "ACCESS_VIOLATION"},
        {0xC000001D, "ILLEGAL_INSTRUCTION"},
        {0xC000008E, "FLT_DIVIDE_BY_ZERO"},
        {0xC0000094, "INT_DIVIDE_BY_ZERO"},
        {0xC00000FD, "STACK_OVERFLOW"},
        {0xC0000417, "INVALID_CRUNTIME_PARAMETER"},
        {0x40000015, "ABORT"},
        {0xE0474D01, "TERMINATE"},
        {0xE0474D02, "PURE_VIRTUAL_CALL"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(exceptionName(c.code), c.name) << std::hex << c.code;
}

// The system's message text for a code from NTDLL's message table (Wine's NTDLL has none).
std::string systemMessage(DWORD code) {
    char text[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, GetModuleHandleA("NTDLL.DLL"),
                   code, 0, text, sizeof text, nullptr);
    return text;
}

TEST(ExceptionName, OtherCodesTakeTheSystemMessageOrNoNameAtAll) {
    const DWORD noMemory = 0xC0000017;
    EXPECT_EQ(exceptionName(noMemory), systemMessage(noMemory));
    // A code that is nowhere must not inherit the message of the code before it.
    EXPECT_STREQ(exceptionName(0xE0424242), "");
}

}  // namespace
