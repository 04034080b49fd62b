// Entry point of Game.exe: prepares the process, refuses a second instance, runs the game and
// shows a failure in one message box.

#include <string>

#include <windows.h>

#include "crash/CrashReporter.h"
#include "launcher/GameWindow.h"
#include "launcher/LauncherContext.h"
#include "launcher/OutOfMemory.h"
#include "launcher/RunGame.h"
#include "launcher/resource.h"

namespace {

void showMessage(const CLauncherContext& context, const wchar_t* text) {
    MessageBoxW(nullptr, text, context.windowTitle().c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void showAlreadyRunning(const CLauncherContext& context) {
    wchar_t text[256];
    LoadStringW(context.instance(), IDS_ALREADY_RUNNING, text, 256);
    showMessage(context, text);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // First of all, so that any crash is reported; it puts the earlier filter back on every
    // return below.
    CCrashReporter reporter;
    installOutOfMemoryHandler();
    CLauncherContext context(instance, &reporter);

    // Held until the end; closing it, or ending the process, lets the next start succeed.
    HANDLE instanceMutex = CreateMutexW(nullptr, TRUE, L"GameStarted547");
    if (instanceMutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
        if (instanceMutex != nullptr)
            CloseHandle(instanceMutex);
        showAlreadyRunning(context);
        return 0;
    }

    MyRegisterClass(instance);

    std::wstring error;
    int exitCode = runGame(context, error);
    if (!error.empty()) {
        showMessage(context, error.c_str());
        exitCode = 0;
    }

    CloseHandle(instanceMutex);
    return exitCode;
}
