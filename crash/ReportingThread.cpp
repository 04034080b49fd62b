#include "ReportingThread.h"

CReportingThread::CReportingThread(Writer writer, void* context)
    : writer_(writer),
      context_(context),
      failure_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      thread_(nullptr),
      threadId_(0),
      claimed_(0),
      failed_(),
      failedCode_(0) {
    // A stack as large as the game's own thread (the image's default): the debugging library
    // needs room that a failed thread may not have.
    if (failure_ != nullptr)
        thread_ = CreateThread(nullptr, 0, run, this, 0, &threadId_);
}

CReportingThread::~CReportingThread() {
    if (thread_ != nullptr) {
        if (InterlockedCompareExchange(&claimed_, 1, 0) == 0)
            SetEvent(failure_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    if (failure_ != nullptr)
        CloseHandle(failure_);
}

DWORD CReportingThread::handOver(EXCEPTION_POINTERS* pointers) {
    if (InterlockedCompareExchange(&claimed_, 1, 0) == 0) {
        failed_.id = GetCurrentThreadId();
        failed_.pointers = pointers;
        failedCode_ = pointers->ExceptionRecord->ExceptionCode;
        if (thread_ == nullptr) {
            write();
            return failedCode_;
        }
        SetEvent(failure_);
    }
    // The thread ends once it has written the report.
    if (thread_ != nullptr)
        WaitForSingleObject(thread_, INFINITE);
    // Claimed by the destructor, nothing was reported: the failure keeps its own code.
    return failed_.pointers != nullptr ? failedCode_ : pointers->ExceptionRecord->ExceptionCode;
}

DWORD WINAPI CReportingThread::run(void* self) {
    CReportingThread& reporting = *static_cast<CReportingThread*>(self);
    WaitForSingleObject(reporting.failure_, INFINITE);
    if (reporting.failed_.pointers != nullptr)
        reporting.write();
    return 0;
}

void CReportingThread::write() {
    failed_.handle = OpenThread(THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, failed_.id);
    writer_(failed_, context_);
    if (failed_.handle != nullptr)
        CloseHandle(failed_.handle);
}
