/*
 * Starts a program and polls it, answering its message boxes until it ends or the time limit is
 * reached. The object owns the process handle. After a failed start the handle is null and
 * running() is false, so finish and nextMessageBox stop without waiting. Failures are reported to
 * the current test, not thrown, and the caller still gets a result.
 */
#include "support/WatchedProcess.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include "foundation/PathParts.h"
#include "support/DesktopWindows.h"

namespace {

// The limit adds up the pauses, not clock time: 60000 / 50 = 1200 rounds, and the time spent on
// answering boxes comes on top.
const DWORD kPollMs = 50;
const DWORD kTimeLimitMs = 60000;

PROCESS_INFORMATION startProcess(const std::wstring& program, const std::wstring& arguments) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // Quoted so that a path with spaces stays one argument. CreateProcessW may write into the
    // command line, so it needs a buffer of its own.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    const std::wstring folder = getParentFolder(program);
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        ADD_FAILURE() << "the program did not start, error " << GetLastError();
        return {};
    }
    // Only the process handle is used later; it passes to the caller, who must close it.
    CloseHandle(process.hThread);
    return process;
}

// The id of a running process that `parentId` started from `program`, or 0.
DWORD childProcessId(DWORD parentId, const wchar_t* program) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof(entry);
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0;
         more = Process32NextW(snapshot, &entry)) {
        // szExeFile holds a file name without a folder, so `program` must be one too; case does
        // not matter.
        if (entry.th32ParentProcessID == parentId && _wcsicmp(entry.szExeFile, program) == 0)
            found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

}  // namespace

WatchedProcess::WatchedProcess(const std::wstring& program, const std::wstring& arguments)
    : WatchedProcess(startProcess(program, arguments)) {}

// Takes over the process handle. waitForChild uses this constructor for a process that is already
// running.
WatchedProcess::WatchedProcess(const PROCESS_INFORMATION& process)
    : process_(process.hProcess), processId_(process.dwProcessId), boxes_(process.dwProcessId) {}

WatchedProcess::~WatchedProcess() {
    if (process_ == nullptr)
        return;
    if (running()) {
        TerminateProcess(process_, 1);
        // TerminateProcess only starts the ending, so this waits up to 5 seconds for the process
        // to be gone.
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

std::vector<SeenMessageBox> WatchedProcess::finish() {
    std::vector<SeenMessageBox> seen;
    for (DWORD waited = 0; running(); waited += kPollMs) {
        if (waited >= kTimeLimitMs) {
            ADD_FAILURE() << "the program did not end in time";
            break;
        }
        for (const SeenMessageBox& box : boxes_.answerNew())
            seen.push_back(box);
        // Serves as the pause between two rounds, but returns at once when the process ends.
        WaitForSingleObject(process_, kPollMs);
    }
    return seen;
}

// Boxes answered earlier are remembered in boxes_, so repeated calls step through the boxes one
// after another.
SeenMessageBox WatchedProcess::nextMessageBox() {
    for (DWORD waited = 0; running() && waited < kTimeLimitMs; waited += kPollMs) {
        const std::vector<SeenMessageBox> seen = boxes_.answerNew();
        if (!seen.empty()) {
            EXPECT_EQ(seen.size(), 1u) << "several message boxes at once";
            return seen.front();
        }
        WaitForSingleObject(process_, kPollMs);
    }
    ADD_FAILURE() << "no message box came";
    return {};
}

std::unique_ptr<WatchedProcess> WatchedProcess::waitForChild(const wchar_t* program) const {
    for (DWORD waited = 0; waited < kTimeLimitMs; waited += kPollMs) {
        const DWORD childId = childProcessId(processId_, program);
        PROCESS_INFORMATION child = {};
        child.dwProcessId = childId;
        // The rights match what the new object does: wait, read the exit code and terminate. If
        // the process cannot be opened, the handle stays null and the next round tries again.
        if (childId != 0)
            child.hProcess =
                OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, childId);
        if (child.hProcess != nullptr)
            return std::unique_ptr<WatchedProcess>(new WatchedProcess(child));
        Sleep(kPollMs);
    }
    ADD_FAILURE() << "no child process came";
    return nullptr;
}

// While the process runs this gives STILL_ACTIVE (259), so call it after the end. A code of
// 0xFFFFFFFF comes back as -1.
int WatchedProcess::exitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return static_cast<int>(code);
}

// A timeout of 0 only tests the handle: WAIT_TIMEOUT means that the process has not ended yet.
bool WatchedProcess::running() const {
    return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

// The message is posted, so this returns before the window has handled it; finish() waits for the
// end.
void WatchedProcess::closeGameWindow() const {
    for (HWND window : topLevelWindows(processId_, L"GameWindowClass576"))
        PostMessageW(window, WM_CLOSE, 0, 0);
}
