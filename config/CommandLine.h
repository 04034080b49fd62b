#pragma once

#include <string>
#include <vector>

// The arguments of a whole command line after the program's name, split by the Windows rules
// (quotes, backslashes before quotes).
std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine);

// Whether an argument of this process's command line is exactly `name` (case-sensitive, whole).
bool hasCommandLineSwitch(const std::wstring& name);
