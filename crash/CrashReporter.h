#pragma once

#include <string>

#include <windows.h>

// The crash reporter of Game.exe: an unhandled exception anywhere in the process leaves a text
// report ("exception.txt": time, exception, fault address, modules, registers, call stack,
// variables of every frame and the globals of the faulting module) and a minidump
// ("exception.dmp"), next to the executable until the launcher points them elsewhere. The
// folders of both files are made when they are missing. The minidump needs no symbols: it is
// written also when the debugging library's symbol engine does not start, which ends the text.
// One reporter per process; it is the first thing the entry point makes.
class CCrashReporter final {
public:
    // Installs the filter and remembers the one it replaces.
    CCrashReporter();
    // Puts that filter back: a reporter made first thing in the entry point ends on each of
    // its returns.
    ~CCrashReporter();
    CCrashReporter(const CCrashReporter&) = delete;
    CCrashReporter& operator=(const CCrashReporter&) = delete;

    void setReportPath(const wchar_t* path);
    void setDumpPath(const wchar_t* path);
    // Both files into `folder`, under their names.
    void setReportFolder(const std::wstring& folder);

    // The unhandled-exception filter: writes both files, then lets the system go on with its
    // own handling (returns EXCEPTION_CONTINUE_SEARCH).
    static LONG WINAPI crashFilter(EXCEPTION_POINTERS* pointers);

private:
    void writeReport(EXCEPTION_POINTERS* pointers);
    void writeStack(const CONTEXT& context, bool withVariables);
    void writeMinidump(EXCEPTION_POINTERS* pointers);

    LPTOP_LEVEL_EXCEPTION_FILTER previousFilter_;
    std::wstring reportPath_;
    std::wstring dumpPath_;
    HANDLE process_;
};
