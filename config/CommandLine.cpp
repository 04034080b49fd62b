/*
 * Splits a command line into its arguments, then looks for each known switch among them, so order
 * and repeats do not matter.
 */
#include "config/CommandLine.h"

#include <algorithm>

#include <windows.h>
#include <shellapi.h>

std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine) {
    std::vector<std::wstring> arguments;
    // An empty line would give the executable's path as the program's name.
    if (commandLine == nullptr || *commandLine == L'\0')
        return arguments;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (split == nullptr)
        return arguments;
    // Starts at 1 to leave out the program's name.
    for (int i = 1; i < count; ++i)
        arguments.emplace_back(split[i]);
    // The pointers and their strings share one block, so a single LocalFree releases them, once
    // the strings are copied.
    LocalFree(split);
    return arguments;
}

ConfigSwitches parseSwitches(const std::vector<std::wstring>& arguments) {
    const auto has = [&arguments](const wchar_t* name) {
        return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
    };
    ConfigSwitches switches;
    switches.autoDetect = has(L"/autodetect");
    switches.outOfVideoMemory = has(L"/outofvideomem");
    return switches;
}
