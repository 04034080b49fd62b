#pragma once

#include <string>

#include <windows.h>

class CCrashReporter;

// How far the start-up has come, as the game module's calls move it.
enum class StartupState {
    Started,          // the window class is not registered yet
    ClassRegistered,  // MyRegisterClass ran (again)
    FirstRunChecked,  // isFirstRun ran after the registration
};

// The launcher's state for the life of the process: the entry point owns it, the start-up and
// the game window read it, and the exports that the game module calls (which carry no context
// of their own) reach the one current context.
class CLauncherContext final {
public:
    // Becomes the current context until it ends. `crashReporter` (may be null) is pointed at the
    // user folder once that is known.
    CLauncherContext(HINSTANCE instance, CCrashReporter* crashReporter);
    ~CLauncherContext();
    CLauncherContext(const CLauncherContext&) = delete;
    CLauncherContext& operator=(const CLauncherContext&) = delete;

    // The context of the running launcher: null before the entry point made it.
    static CLauncherContext* current();

    // The program's own module: window class, window and string resources.
    HINSTANCE instance() const { return instance_; }

    // Caption of every message of the launcher and title of the game window; "Game" until the
    // game module names the game.
    const std::wstring& windowTitle() const { return windowTitle_; }
    std::wstring& windowTitle() { return windowTitle_; }

    StartupState startupState() const { return startupState_; }
    // Each registration of the window class, the first included, moves the state back to it.
    void markClassRegistered() { startupState_ = StartupState::ClassRegistered; }
    // The first-run check counts only right after a registration.
    void markFirstRunChecked();

    // "<My Documents>\My Games/<product>", once known; the crash reports go there from then on.
    const std::wstring& userFolder() const { return userFolder_; }
    void setUserFolder(const std::wstring& folder);

private:
    HINSTANCE instance_;
    CCrashReporter* crashReporter_;
    std::wstring windowTitle_ = L"Game";
    StartupState startupState_ = StartupState::Started;
    std::wstring userFolder_;
};
