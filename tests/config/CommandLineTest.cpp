// The command line split into whole arguments by the Windows rules, and the utility's switches
// read from them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/CommandLine.h"

namespace {

struct SplitCase {
    const wchar_t* commandLine;
    std::vector<std::wstring> arguments;
};

TEST(CommandLine, SplitsByTheWindowsRulesAfterTheProgramName) {
    // The program name is dropped, even when it is quoted and holds a blank. In the third case two
    // backslashes before a quote become one and the quote opens a quoted part, so a\\"b c" is the
    // single argument a\b c. A name alone and an empty line both give no arguments.
    const SplitCase cases[] = {
        {L"config.exe /autodetect", {L"/autodetect"}},
        {L"\"C:\\Game Folder\\config.exe\" \"/autodetect\" /outofvideomem",
         {L"/autodetect", L"/outofvideomem"}},
        {L"config.exe \"/auto detect\" a\\\\\"b c\"", {L"/auto detect", L"a\\b c"}},
        {L"config.exe", {}},
        {L"", {}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(splitCommandLine(c.commandLine), c.arguments) << c.commandLine;
}

struct SwitchesCase {
    std::vector<std::wstring> arguments;
    bool autoDetect;
    bool outOfVideoMemory;
};

TEST(CommandLine, TakesOnlyItsSwitchesExactlyAsWritten) {
    // Order and unknown arguments make no difference. The fourth case holds near misses that must
    // set nothing: other letter case, a dash for the slash, a trailing blank and a longer word.
    const SwitchesCase cases[] = {
        {{L"/autodetect"}, true, false},
        {{L"/outofvideomem", L"/autodetect"}, true, true},
        {{L"other", L"/outofvideomem"}, false, true},
        {{L"/AutoDetect", L"-autodetect", L"/autodetect ", L"/outofvideomemory"}, false, false},
        {{}, false, false},
    };
    for (const SwitchesCase& c : cases) {
        const ConfigSwitches switches = parseSwitches(c.arguments);
        EXPECT_EQ(switches.autoDetect, c.autoDetect) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(switches.outOfVideoMemory, c.outOfVideoMemory) << ::testing::PrintToString(c.arguments);
    }
}

}  // namespace
