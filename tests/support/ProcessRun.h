#pragma once

#include <string>

struct ProcessResult {
    unsigned long exitCode;
    std::string out;  // standard output, as written
    std::string err;  // standard error, as written
};

// Runs `commandLine`, collects its standard output and error and waits for its end. Fails the
// current test and returns exit code 0xFFFFFFFF when the program cannot start.
ProcessResult runProcess(const std::wstring& commandLine);
