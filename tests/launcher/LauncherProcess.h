#pragma once

#include <string>
#include <vector>

#include <windows.h>

// A message box as a user sees it: its caption and its text.
struct SeenMessageBox {
    std::wstring caption;
    std::wstring text;
};

// Game.exe started as a user starts it, watched and answered through the window system.
class LauncherProcess {
public:
    explicit LauncherProcess(const std::wstring& program);
    ~LauncherProcess();  // ends the process if a test left it running
    LauncherProcess(const LauncherProcess&) = delete;
    LauncherProcess& operator=(const LauncherProcess&) = delete;

    // Lets the process run to its end, pressing OK on every message box it shows; returns the
    // boxes in the order they appeared. Fails the test when the process does not end in time.
    std::vector<SeenMessageBox> finish();
    // The process exit code, read as the signed value the program returned.
    int exitCode() const;
    bool running() const;
    // Closes the process's game window as its close box does.
    void closeGameWindow() const;

private:
    PROCESS_INFORMATION process_ = {};
};
