#pragma once

#include <string>
#include <vector>

// One command of the tool. `run` gets the arguments after the command's name (`argumentCount`
// of them and up to `optionalCount` more), prints its result to standard output and returns the
// exit code; a std::exception it throws is printed as "error: <what>" with exit code 1.
struct Command {
    const wchar_t* name;
    std::size_t argumentCount;
    std::size_t optionalCount;  // how many more it may take
    const char* usage;          // the arguments, as shown in the usage text
    int (*run)(const std::vector<std::wstring>& arguments);
};
