/*
 * Runs a program in a process of its own and works it from outside through its windows. After
 * construction, finish alternates between scanning the process's visible dialog windows and a
 * short wait on the process handle, recording and answering each new box until the process ends or
 * the time is up. The handle from the constructor serves the waits, the exit code and the final
 * termination, so it stays open until the destructor.
 */
#include "LauncherProcess.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

const DWORD kPollMs = 50;
// Counted in poll steps, not by a clock: 60000 / 50 allows 1200 waits, and time spent reading
// boxes comes on top.
const DWORD kTimeLimitMs = 60000;

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner == search->processId && IsWindowVisible(window) &&
        wcscmp(className, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* className) {
    WindowSearch search = {processId, className, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring windowText(HWND window) {
    // Starts zeroed, so a window that hangs or does not answer within 2 seconds yields an empty
    // text.
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &length);
    return text;
}

// The box's message: the text of its static control that has one (the icon's has none).
BOOL CALLBACK findMessageText(HWND child, LPARAM parameter) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    if (_wcsicmp(className, L"Static") != 0)
        return TRUE;
    std::wstring text = windowText(child);
    if (text.empty())
        return TRUE;
    *reinterpret_cast<std::wstring*>(parameter) = text;
    // FALSE stops the enumeration, so the first static control with text wins.
    return FALSE;
}

}  // namespace

LauncherProcess::LauncherProcess(const std::wstring& program) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    // The quotes keep a path with spaces together as the first argument. CreateProcessW may write
    // into the command line, hence a modifiable string.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_))
        ADD_FAILURE() << "Game.exe did not start, error " << GetLastError();
    else
        CloseHandle(process_.hThread);
}

LauncherProcess::~LauncherProcess() {
    if (process_.hProcess == nullptr)
        return;
    if (running()) {
        TerminateProcess(process_.hProcess, 1);
        // Termination is only requested by the call above; the process is gone once its handle is
        // signalled.
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hProcess);
}

std::vector<SeenMessageBox> LauncherProcess::finish() {
    std::vector<SeenMessageBox> seen;
    std::set<HWND> answered;
    for (DWORD waited = 0; running(); waited += kPollMs) {
        if (waited >= kTimeLimitMs) {
            ADD_FAILURE() << "Game.exe did not end in time";
            break;
        }
        for (HWND box : topLevelWindows(process_.dwProcessId, L"#32770")) {
            // A box can still be visible on the next poll after OK was posted, so a handle seen
            // before is neither reported nor answered again.
            if (!answered.insert(box).second)
                continue;
            SeenMessageBox message;
            message.caption = windowText(box);
            EnumChildWindows(box, findMessageText, reinterpret_cast<LPARAM>(&message.text));
            seen.push_back(message);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        // Serves as the pause between polls, but returns early when the process ends.
        WaitForSingleObject(process_.hProcess, kPollMs);
    }
    return seen;
}

int LauncherProcess::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

bool LauncherProcess::running() const {
    // A zero timeout asks for the state without waiting. A process that did not start has a null
    // handle and counts as not running, so finish then returns an empty list at once.
    return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

void LauncherProcess::closeGameWindow() const {
    for (HWND window : topLevelWindows(process_.dwProcessId, L"GameWindowClass576"))
        PostMessageW(window, WM_CLOSE, 0, 0);
}
