#pragma once

#include <string>

#include <windows.h>

// The system's own text for error `code` (from GetLastError), one line without the line break
// the system ends it with; "error N" when the system has none.
std::wstring systemErrorText(DWORD code);
