#include "FaultGuard.h"

#include <windows.h>

namespace {

struct Guard {
    DWORD threadId;
    CONTEXT resume;
    bool armed;
    bool faulted;
};

// The guard of the running body; the crash filter runs one at a time.
volatile Guard* activeGuard = nullptr;

// Puts the registers that the guarded call must find again back to where runGuarded took them.
void restoreResumePoint(CONTEXT& context, const CONTEXT& resume) {
#if defined(_M_X64) || defined(__x86_64__)
    context.Rip = resume.Rip;
    context.Rsp = resume.Rsp;
    context.Rbp = resume.Rbp;
    context.Rbx = resume.Rbx;
    context.Rsi = resume.Rsi;
    context.Rdi = resume.Rdi;
    context.R12 = resume.R12;
    context.R13 = resume.R13;
    context.R14 = resume.R14;
    context.R15 = resume.R15;
    context.FltSave = resume.FltSave;
#else
    context.Eip = resume.Eip;
    context.Esp = resume.Esp;
    context.Ebp = resume.Ebp;
    context.Ebx = resume.Ebx;
    context.Esi = resume.Esi;
    context.Edi = resume.Edi;
#endif
    context.EFlags = resume.EFlags;
}

LONG CALLBACK onException(EXCEPTION_POINTERS* pointers) {
    volatile Guard* guard = activeGuard;
    if (guard == nullptr || !guard->armed || guard->threadId != GetCurrentThreadId())
        return EXCEPTION_CONTINUE_SEARCH;
    guard->armed = false;
    guard->faulted = true;
    restoreResumePoint(*pointers->ContextRecord, const_cast<const CONTEXT&>(guard->resume));
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

// Works like setjmp: after a fault the thread comes back out of RtlCaptureContext a second time
// with `faulted` set. Only the volatile guard is read after that point.
__attribute__((noinline)) bool runGuarded(void (*body)(void*), void* argument) {
    volatile Guard guard = {};
    guard.threadId = GetCurrentThreadId();
    const PVOID handler = AddVectoredExceptionHandler(1, onException);
    if (handler == nullptr)
        return false;
    activeGuard = &guard;
    RtlCaptureContext(const_cast<CONTEXT*>(&guard.resume));
    if (!guard.faulted) {
        guard.armed = true;
        body(argument);
        guard.armed = false;
    }
    activeGuard = nullptr;
    RemoveVectoredExceptionHandler(handler);
    return !guard.faulted;
}
