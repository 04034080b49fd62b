#pragma once

#include <string>

#include <windows.h>

class CCrashReporter;

// Process-wide state of the launcher, shared by the entry point, the start-up, the exports and
// the game window.

// The program's own module: window class, window and string resources.
extern HINSTANCE instanceHandle;
// Caption of every message of the launcher and title of the game window; "Game" until the
// game module names the game.
extern std::wstring windowTitle;
// 2 at start, 1 once the window class is registered, 0 once the first-run check has run.
extern int startupState;
// "<My Documents>\My Games/<product>", once known; kept for the life of the process.
extern std::wstring userFolder;
// The crash reporter that the entry point made first; it is pointed at the user folder once
// that is known.
extern CCrashReporter* crashReporter;
