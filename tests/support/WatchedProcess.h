#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "support/MessageBoxes.h"

// A program of the game (Game.exe, config.exe) started as a user starts it, from its own
// folder, watched and answered through the window system.
class WatchedProcess {
public:
    explicit WatchedProcess(const std::wstring& program, const std::wstring& arguments = L"");
    ~WatchedProcess();  // ends the process if a test left it running
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;

    // Lets the process run to its end, pressing OK on every message box it shows; returns the
    // boxes in the order they appeared. Fails the test when the process does not end in time.
    std::vector<SeenMessageBox> finish();
    // Waits for the next message box, presses OK on it and returns it. Fails the test (and
    // returns an empty box) when the process ends or shows none in time.
    SeenMessageBox nextMessageBox();
    // Waits for a process that this one started from `program` (a file name); null, and the
    // test failed, when none came in time.
    std::unique_ptr<WatchedProcess> waitForChild(const wchar_t* program) const;
    // The process exit code, read as the signed value the program returned.
    int exitCode() const;
    bool running() const;
    DWORD id() const { return processId_; }
    // Closes the process's game window as its close box does.
    void closeGameWindow() const;

private:
    explicit WatchedProcess(const PROCESS_INFORMATION& process);

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    MessageBoxAnswerer boxes_;
};
