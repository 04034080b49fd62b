#include "RuntimeEnds.h"

#include <csignal>
#include <exception>
#include <string>

namespace {

void (*installedReport)(EXCEPTION_POINTERS*) = nullptr;

// Reports an end as an exception of `code` raised here, on the thread where the runtime ended,
// and ends the process: a runtime's own way on from its hook shows a message box or exits with
// a code of its own.
__attribute__((noinline)) void reportEnd(DWORD code) {
    CONTEXT context = {};
    RtlCaptureContext(&context);
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = code;
    record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
#if defined(_M_X64) || defined(__x86_64__)
    record.ExceptionAddress = reinterpret_cast<void*>(context.Rip);
#else
    record.ExceptionAddress = reinterpret_cast<void*>(context.Eip);
#endif
    EXCEPTION_POINTERS pointers = {&record, &context};
    if (installedReport != nullptr)
        installedReport(&pointers);
    TerminateProcess(GetCurrentProcess(), code);
}

void __cdecl onAbort(int) { reportEnd(kAbortCode); }
void onTerminate() { reportEnd(kTerminateCode); }
void __cdecl onPureCall() { reportEnd(kPureCallCode); }
void __cdecl onInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, UINT_PTR) {
    reportEnd(kInvalidParameterCode);
}

template <class Function>
Function entry(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// From the system folder: a library of that name beside the game is never taken.
HMODULE loadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

}  // namespace

CRuntimeEnds::CRuntimeEnds(void (*report)(EXCEPTION_POINTERS* pointers))
    : previousAbort_(nullptr),
      previousTerminate_(nullptr),
      universalRuntime_(nullptr),
      universalSignal_(nullptr),
      setPureCall_(nullptr),
      setInvalidParameter_(nullptr),
      previousUniversalAbort_(nullptr),
      previousPureCall_(nullptr),
      previousInvalidParameter_(nullptr) {
    installedReport = report;
    previousAbort_ = std::signal(SIGABRT, onAbort);
    previousTerminate_ = std::set_terminate(onTerminate);
    // This runtime's _set_purecall_handler and _set_invalid_parameter_handler come from the
    // import library and reach nothing in the runtime: its pure call and invalid parameter have
    // no hook.
    hookUniversalRuntime();
}

CRuntimeEnds::~CRuntimeEnds() {
    unhookUniversalRuntime();
    std::set_terminate(previousTerminate_);
    std::signal(SIGABRT, previousAbort_);
    installedReport = nullptr;
}

// The runtime is loaded here, before any module that uses it, so that its ends are caught from
// the start.
void CRuntimeEnds::hookUniversalRuntime() {
    universalRuntime_ = loadSystemLibrary(L"ucrtbase.dll");
    if (universalRuntime_ == nullptr)
        return;
    universalSignal_ = entry<Signal>(universalRuntime_, "signal");
    setPureCall_ = entry<SetPureCall>(universalRuntime_, "_set_purecall_handler");
    setInvalidParameter_ = entry<SetInvalidParameter>(universalRuntime_, "_set_invalid_parameter_handler");
    if (universalSignal_ == nullptr || setPureCall_ == nullptr || setInvalidParameter_ == nullptr) {
        FreeLibrary(universalRuntime_);
        universalRuntime_ = nullptr;
        return;
    }
    previousUniversalAbort_ = universalSignal_(SIGABRT, onAbort);
    previousPureCall_ = setPureCall_(onPureCall);
    previousInvalidParameter_ = setInvalidParameter_(onInvalidParameter);
}

void CRuntimeEnds::unhookUniversalRuntime() {
    if (universalRuntime_ == nullptr)
        return;
    universalSignal_(SIGABRT, previousUniversalAbort_);
    setPureCall_(previousPureCall_);
    setInvalidParameter_(previousInvalidParameter_);
    FreeLibrary(universalRuntime_);
    universalRuntime_ = nullptr;
}
