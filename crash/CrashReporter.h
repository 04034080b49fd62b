#pragma once

#include <string>

#include <windows.h>

#include "ReportingThread.h"
#include "RuntimeEnds.h"

// The crash reporter of Game.exe: an unhandled exception anywhere in the process leaves a text
// report ("exception.txt": time, exception, fault address, modules, registers, call stack,
// variables of every frame and the globals of the faulting module) and a minidump
// ("exception.dmp"), next to the executable until the launcher points them elsewhere. The
// folders of both files are made when they are missing. The minidump needs no symbols: it is
// written first, and also when the debugging library's symbol engine does not start, which ends
// the text. Both are written by a reporting thread of the reporter's own, for the thread that
// failed: the ends of the C runtimes that skip the filter (RuntimeEnds.h) and a stack overflow,
// which leaves the failed thread too little stack for the filter's usual way, are reported the
// same way, and then end the process with their code.
// One reporter per process; it is the first thing the entry point makes.
class CCrashReporter final {
public:
    // Starts the reporting thread, installs the filter and the hooks, and remembers the filter
    // it replaces.
    CCrashReporter();
    // Puts that filter and the hooks back and ends the reporting thread: a reporter made first
    // thing in the entry point ends on each of its returns.
    ~CCrashReporter();
    CCrashReporter(const CCrashReporter&) = delete;
    CCrashReporter& operator=(const CCrashReporter&) = delete;

    void setReportPath(const wchar_t* path);
    void setDumpPath(const wchar_t* path);
    // Both files into `folder`, under their names.
    void setReportFolder(const std::wstring& folder);

    // The unhandled-exception filter: has both files written, then lets the system go on with
    // its own handling (returns EXCEPTION_CONTINUE_SEARCH). A failure of the reporting thread
    // itself ends the process at once with what was written.
    static LONG WINAPI crashFilter(EXCEPTION_POINTERS* pointers);

private:
    static void report(EXCEPTION_POINTERS* pointers);
    static LONG CALLBACK stackOverflowHandler(EXCEPTION_POINTERS* pointers);
    static void writeFiles(const FailedThread& failed, void* reporter);
    void writeReport(const FailedThread& failed);
    void writeStack(const FailedThread& failed, bool withVariables);
    void writeMinidump(const FailedThread& failed);

    std::wstring reportPath_;
    std::wstring dumpPath_;
    HANDLE process_;
    CReportingThread reportingThread_;
    LPTOP_LEVEL_EXCEPTION_FILTER previousFilter_;
    PVOID stackOverflowHandler_;
    CRuntimeEnds runtimeEnds_;
};
