// The command line split into whole arguments by the Windows rules.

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

}  // namespace
