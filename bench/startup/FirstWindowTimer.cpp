/*
 * Starts a program, polls the top-level windows until one visible window belongs to its process,
 * and takes the time at that moment. Only afterwards does it look for a tab control, close the
 * window and wait for the exit, so none of that is timed. The Process object owns the process
 * handle, and its destructor ends a program that is still running when an exception leaves the
 * function.
 */
#include "FirstWindowTimer.h"

#include <stdexcept>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "foundation/PathParts.h"
#include "foundation/Paths.h"
#include "foundation/Utf8.h"

namespace {

// Generous: a start under load on two cores takes a second at most.
const DWORD kWindowTimeoutMs = 30000;
const DWORD kExitTimeoutMs = 15000;

struct Search {
    DWORD processId;
    HWND found;
};

// EnumWindows goes on while this returns TRUE, so FALSE stops it at the first match.
BOOL CALLBACK visibleWindowOf(HWND window, LPARAM parameter) {
    Search& search = *reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

HWND visibleTopLevelWindow(DWORD processId) {
    Search search = {processId, nullptr};
    // The result is not checked, because EnumWindows also returns FALSE when the callback stops
    // it; `found` stays null when nothing matched.
    EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string captionOf(HWND window) {
    wchar_t caption[256] = L"";
    GetWindowTextW(window, caption, 256);
    return toUtf8(caption);
}

class Process {
public:
    explicit Process(const std::wstring& program) {
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        // CreateProcessW may write into its command line, so it gets a mutable, zero-terminated
        // buffer. The quotes keep a path with spaces together as one argument.
        std::vector<wchar_t> commandLine;
        const std::wstring quoted = L"\"" + program + L"\"";
        commandLine.assign(quoted.begin(), quoted.end());
        commandLine.push_back(L'\0');
        const std::wstring folder = getParentFolder(program);
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &info_))
            throw std::runtime_error("cannot start " + toUtf8(program));
        // The thread handle is not needed, and closing it does not stop the thread.
        CloseHandle(info_.hThread);
    }
    ~Process() {
        // Only a start that went wrong leaves it running.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hProcess);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD id() const { return info_.dwProcessId; }
    // Waits up to `milliseconds`; true once the process has ended.
    bool ended(DWORD milliseconds) const {
        return WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
    }

private:
    PROCESS_INFORMATION info_ = {};
};

double ticksPerSecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart);
}

long long ticksNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

}  // namespace

double secondsToFirstWindow(const std::wstring& program) {
    // Read before the process is created, so that creation counts towards the result.
    const long long start = ticksNow();
    const Process process(program);
    HWND window = nullptr;
    // Polled once a millisecond or so: a tighter loop would take a core from the program
    // being timed.
    while ((window = visibleTopLevelWindow(process.id())) == nullptr) {
        // The wait is also the pause between polls, and it returns at once when the process ends.
        if (process.ended(1))
            throw std::runtime_error(toUtf8(program) + " ended without a window");
        // At 10,000,000 ticks per second, 25,000,000 elapsed ticks are 2.5 s, compared as 2500 ms.
        if ((ticksNow() - start) / ticksPerSecond() * 1000 > kWindowTimeoutMs)
            throw std::runtime_error(toUtf8(program) + " showed no window in time");
    }
    const double seconds = (ticksNow() - start) / ticksPerSecond();

    // A property sheet has its tab control as a direct child, which is all that FindWindowExW
    // searches.
    const bool isSheet = FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr) != nullptr;
    // Posted rather than sent, so a program slow to answer cannot block here; the wait below has a
    // limit.
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!isSheet)
        throw std::runtime_error(toUtf8(program) + " showed \"" + captionOf(window) +
                                 "\" instead of its property sheet");
    if (!process.ended(kExitTimeoutMs))
        throw std::runtime_error(toUtf8(program) + " did not end when its sheet was closed");
    return seconds;
}
