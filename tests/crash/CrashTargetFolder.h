#pragma once

#include <filesystem>
#include <string>

#include <windows.h>

#include "support/CrashFiles.h"

// A fresh folder that holds a copy of crash_target.exe, as a player's game folder holds the
// game: the tests crash the copy there and read what it left. The copy is without DWARF, with
// its program database beside it, so that only the program database can name its code, as on
// Windows. Removed with its contents.
class CrashTargetFolder final {
public:
    CrashTargetFolder();
    ~CrashTargetFolder();
    CrashTargetFolder(const CrashTargetFolder&) = delete;
    CrashTargetFolder& operator=(const CrashTargetFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path executable() const { return folder_ / L"crash_target.exe"; }

    // Runs the copy with `mode` (and the report folder, when given) and returns its exit code,
    // which is the exception code when the process ended by a crash.
    DWORD crash(const std::wstring& mode, const std::filesystem::path& reportFolder = {}) const;

    // What the copy wrote before it crashed: its image base and the line of the faulting statement.
    struct Facts {
        unsigned long long imageBase = 0;
        int faultLine = 0;
    };
    Facts facts() const;

private:
    std::filesystem::path folder_;
};
