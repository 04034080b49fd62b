/*
 * Defines the launcher's process-wide variables and their values at program start.
 */
#include "launcher/LauncherState.h"

HINSTANCE instanceHandle = nullptr;
std::wstring windowTitle = L"Game";
int startupState = 2;
std::wstring userFolder;
CCrashReporter* crashReporter = nullptr;
