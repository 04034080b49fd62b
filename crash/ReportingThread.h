#pragma once

#include <windows.h>

// A thread that failed, as the reporting thread sees it.
struct FailedThread {
    DWORD id;
    // A real handle of the failed thread (null when it could not be opened).
    HANDLE handle;
    EXCEPTION_POINTERS* pointers;
};

// The thread that writes the crash report. A failed thread may have no stack left (a stack
// overflow) or be a thread the game knows nothing of, so it only hands its failure over and
// waits, while this thread, started when the reporter is installed and waiting until then, walks
// and dumps it from outside. The first failure is the one reported: a thread that fails meanwhile
// waits for that report. One report per object: after it the process is expected to end.
class CReportingThread final {
public:
    using Writer = void (*)(const FailedThread& failed, void* context);

    CReportingThread(Writer writer, void* context);
    // Ends the thread when nothing was handed over.
    ~CReportingThread();
    CReportingThread(const CReportingThread&) = delete;
    CReportingThread& operator=(const CReportingThread&) = delete;

    // On the failed thread: hands the failure over and returns once its report, or the first
    // one, is written, with the exception code of the failure reported (its own when the
    // reporter was ending and reported nothing). Where the thread could not be started, the
    // report is written right here.
    DWORD handOver(EXCEPTION_POINTERS* pointers);
    // Whether the calling thread is the reporting thread, whose own failure cannot be reported.
    bool isCurrent() const { return GetCurrentThreadId() == threadId_; }

private:
    static DWORD WINAPI run(void* self);
    void write();

    Writer writer_;
    void* context_;
    // Set by the first failed thread, or by the destructor with no failure.
    HANDLE failure_;
    HANDLE thread_;
    DWORD threadId_;
    volatile LONG claimed_;
    FailedThread failed_;
    DWORD failedCode_;
};
