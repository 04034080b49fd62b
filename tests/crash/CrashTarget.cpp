// A program that crashes the way the game would, for the crash report tests:
//   crash_target access                 an access violation in its own code, with locals of
//                                       every kind on the faulting frame
//   crash_target breakpoint <folder>    a breakpoint, the reports pointed into <folder>
//   crash_target outofmemory <folder>   an allocation that fails, the reports in <folder>
//   crash_target nosymbols <folder>     the breakpoint with a symbol engine that will not start
//   crash_target uncaught <folder>      an exception that nothing catches
//   crash_target twothreads <folder>    two threads that fail at once, one by an access
//                                       violation, the other at a breakpoint
//   crash_target reporterfault <folder> the breakpoint, with a fault in the reporting thread's
//                                       symbol engine after the minidump is written
// Before crashing it writes "facts.txt" next to itself: its image base and the source line of
// the faulting statement, which the tests compare with the report.
#include <cstdio>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <string>

#include <windows.h>

#include <dbghelp.h>

#include "ImportPatch.h"
#include "crash/CrashReporter.h"
#include "foundation/Paths.h"
#include "launcher/OutOfMemory.h"

struct Pair {
    int count;
    double ratio;
};

enum Shade { Light, Dark };

int crashCounter = 42;
Pair samplePair = {7, 1.5};

namespace {

void writeFacts(int faultLine) {
    const std::wstring path = combinePath(getModuleFolder(), L"facts.txt");
    FILE* facts = _wfopen(path.c_str(), L"w");
    if (facts == nullptr)
        return;
    std::fprintf(facts, "%p %d\n", static_cast<void*>(GetModuleHandleW(nullptr)), faultLine);
    std::fclose(facts);
}

__attribute__((noinline)) int crashWithLocals(const char* text, int* target) {
    int answer = 26;
    double half = 2.5;
    Pair pair = {3, 0.25};
    Shade shade = Dark;
    char name[12] = "twelve";
    const char* unreadable = reinterpret_cast<const char*>(static_cast<DWORD_PTR>(0x10));
    const int faultLine = __LINE__ + 2;
    writeFacts(faultLine);
    *target =
        answer + static_cast<int>(half) + pair.count + shade + name[0] + text[0] + (unreadable != nullptr);
    return *target;
}

__attribute__((noinline)) void stopAtBreakpoint() {
    // One line: the trap instruction comes from an inlined intrinsic, whose line is its caller's.
    writeFacts(__LINE__), __debugbreak();
}

__attribute__((noinline)) char* allocateTooMuch() {
    writeFacts(0);
    // The whole address space, which no allocation gets (a quarter of it, 1 GB on i686, may
    // succeed): operator new fails at once and calls the new handler. Read at run time: the
    // compiler refuses an array size it knows is too large.
    volatile std::size_t tooMuch = ~static_cast<std::size_t>(0);
    return new char[tooMuch];
}

__attribute__((noinline)) void throwNeverCaught() {
    writeFacts(0);
    throw std::runtime_error("nothing catches this");
}

void writeThroughNull() {
    int* volatile nowhere = nullptr;
    *nowhere = 1;
}

// Both threads are let go at once, each to fail its own way.
HANDLE startTogether = nullptr;

__attribute__((noinline)) DWORD WINAPI failByAccess(void*) {
    WaitForSingleObject(startTogether, INFINITE);
    writeThroughNull();
    return 0;
}

__attribute__((noinline)) DWORD WINAPI failAtBreakpoint(void*) {
    WaitForSingleObject(startTogether, INFINITE);
    __debugbreak();
    return 0;
}

void failOnTwoThreadsAtOnce() {
    startTogether = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE threads[] = {CreateThread(nullptr, 0, failByAccess, nullptr, 0, nullptr),
                              CreateThread(nullptr, 0, failAtBreakpoint, nullptr, 0, nullptr)};
    SetEvent(startTogether);
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
}

BOOL WINAPI faultingSymbolEngine(HANDLE, PCSTR, BOOL) {
    writeThroughNull();
    return FALSE;
}

// As the debugging library fails when it cannot search for symbols at all.
BOOL WINAPI refuseSymbolEngine(HANDLE, PCSTR, BOOL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    CCrashReporter reporter;
    installOutOfMemoryHandler();
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (argc > 2)
        reporter.setReportFolder(argv[2]);

    int result = 2;
    if (mode == L"access")
        result = crashWithLocals("a parameter text of more than thirty-one characters", nullptr);
    else if (mode == L"breakpoint")
        stopAtBreakpoint();
    else if (mode == L"uncaught")
        throwNeverCaught();
    else if (mode == L"outofmemory")
        delete[] allocateTooMuch();
    else if (mode == L"twothreads")
        failOnTwoThreadsAtOnce();
    else if (mode == L"reporterfault" && replaceImport("dbghelp.dll", "SymInitialize",
                                                       reinterpret_cast<const void*>(faultingSymbolEngine)))
        stopAtBreakpoint();
    else if (mode == L"nosymbols" &&
             replaceImport("dbghelp.dll", "SymInitialize", reinterpret_cast<const void*>(refuseSymbolEngine)))
        stopAtBreakpoint();
    return result;
}
