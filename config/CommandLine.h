#pragma once

#include <string>
#include <vector>

// The arguments of a whole command line after the program's name, split by the Windows rules
// (quotes, backslashes before quotes).
std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine);

// The utility's switches, each an argument exactly as written (case-sensitive, whole); other
// arguments are ignored.
struct ConfigSwitches {
    bool autoDetect = false;        // "/autodetect": the automatic settings as the dialog opens
    bool outOfVideoMemory = false;  // "/outofvideomem": a warning before the dialog
};
ConfigSwitches parseSwitches(const std::vector<std::wstring>& arguments);
