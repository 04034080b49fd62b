#pragma once

#include <string>
#include <vector>

// One command of the tool. `run` gets the arguments after the command's name (exactly
// `argumentCount` of them), prints its result to standard output and returns the exit code;
// a std::exception it throws is printed as "error: <what>" with exit code 1.
struct Command {
    const wchar_t* name;
    std::size_t argumentCount;
    const char* usage;  // the arguments, as shown in the usage text
    int (*run)(const std::vector<std::wstring>& arguments);
};
