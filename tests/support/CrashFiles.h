#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>

#include "support/FileBytes.h"

// Reading back what a crash left: the text report (read it with readFileBytes) and the minidump.

// Fails the running test unless each text follows the one before it in `report`.
void expectInOrder(const std::string& report, const std::vector<std::string>& texts);

// What a minidump says about its exception, or `valid` false when it is no minidump with one.
struct DumpException {
    bool valid = false;
    DWORD code = 0;
    unsigned long long address = 0;
    DWORD threadId = 0;
};
DumpException readDumpException(const std::filesystem::path& path);

// The code and name that a bad memory access is reported with: an access violation, but an
// illegal instruction where the i686 build runs under qemu-user, which hands Wine the wrong trap
// (the test script names the emulator in GAME_WIN32_EMULATOR, which Wine passes on).
struct ReportedCode {
    DWORD code;
    const char* name;
};
ReportedCode badAccess();
