// Entry point of Game.exe: prepares the process, refuses a second instance, runs the game and
// shows a failure in one message box.

#include <string>

#include <windows.h>

#include "crash/CrashReporter.h"
#include "launcher/GameWindow.h"
#include "launcher/LauncherState.h"
#include "launcher/OutOfMemory.h"
#include "launcher/RunGame.h"
#include "launcher/resource.h"

namespace {

void showMessage(const wchar_t* text) {
    MessageBoxW(nullptr, text, windowTitle.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void showAlreadyRunning() {
    wchar_t text[256];
    LoadStringW(instanceHandle, IDS_ALREADY_RUNNING, text, 256);
    showMessage(text);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // First of all, so that any crash is reported; it puts the earlier filter back on every
    // return below.
    CCrashReporter reporter;
    crashReporter = &reporter;
    installOutOfMemoryHandler();
    instanceHandle = instance;

    // Held until the end; closing it, or ending the process, lets the next start succeed.
    HANDLE instanceMutex = CreateMutexW(nullptr, TRUE, L"GameStarted547");
    if (instanceMutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
        if (instanceMutex != nullptr)
            CloseHandle(instanceMutex);
        showAlreadyRunning();
        return 0;
    }

    MyRegisterClass(instance);

    std::wstring error;
    int exitCode = runGame(error);
    if (!error.empty()) {
        showMessage(error.c_str());
        exitCode = 0;
    }

    CloseHandle(instanceMutex);
    return exitCode;
}
