#pragma once

#include <windows.h>

// The hand-over to the settings utility on the game's first start. Both are exported for the
// game module under the platform compiler's decorated names (see the .def files).

// True unless HKEY_LOCAL_MACHINE\<subKey> holds the REG_DWORD "FirstRun" = 0.
bool isFirstRun(const wchar_t* subKey);

// Starts "<folder>\config.exe" (with " /autodetect" when asked) in `folder` and does not wait.
// Returns the process handle, which the caller closes, or INVALID_HANDLE_VALUE.
void* startConfigUtil(const wchar_t* folder, bool autodetect);
