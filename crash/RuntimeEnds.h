#pragma once

#include <windows.h>

// The exception codes of the ends that raise no exception of their own. Two are the platform's
// own codes for them; the others are in the range that the system leaves to applications.
constexpr DWORD kAbortCode = 0x40000015;             // abort(): the platform's fatal application exit
constexpr DWORD kInvalidParameterCode = 0xC0000417;  // an invalid parameter passed to the C runtime
constexpr DWORD kTerminateCode = 0xE0474D01;         // std::terminate: an exception nothing catches
constexpr DWORD kPureCallCode = 0xE0474D02;          // a call of a pure virtual function

// Catches the ends of the process that never reach the unhandled-exception filter: abort() in
// the C runtime that the launcher shares with modules built by mingw-w64, and in the universal C
// runtime that modules of the platform's compiler use (abort, a pure virtual call, an invalid
// parameter); std::terminate in the launcher's own C++ runtime. Each is handed to `report` as an
// exception of its code, with the context of the thread where it happened, and the process then
// ends with that code. One object per process; it puts the earlier hooks back when it ends.
class CRuntimeEnds final {
public:
    explicit CRuntimeEnds(void (*report)(EXCEPTION_POINTERS* pointers));
    ~CRuntimeEnds();
    CRuntimeEnds(const CRuntimeEnds&) = delete;
    CRuntimeEnds& operator=(const CRuntimeEnds&) = delete;

private:
    void hookUniversalRuntime();
    void unhookUniversalRuntime();

    using SignalHandler = void(__cdecl*)(int);
    using PureCallHandler = void(__cdecl*)();
    using InvalidParameterHandler = void(__cdecl*)(const wchar_t*, const wchar_t*, const wchar_t*, unsigned,
                                                   UINT_PTR);
    using TerminateHandler = void (*)();
    // The universal runtime's setters.
    using Signal = SignalHandler(__cdecl*)(int, SignalHandler);
    using SetPureCall = PureCallHandler(__cdecl*)(PureCallHandler);
    using SetInvalidParameter = InvalidParameterHandler(__cdecl*)(InvalidParameterHandler);

    SignalHandler previousAbort_;
    TerminateHandler previousTerminate_;
    HMODULE universalRuntime_;
    Signal universalSignal_;
    SetPureCall setPureCall_;
    SetInvalidParameter setInvalidParameter_;
    SignalHandler previousUniversalAbort_;
    PureCallHandler previousPureCall_;
    InvalidParameterHandler previousInvalidParameter_;
};
