#pragma once

#include <windows.h>

// The style tests create sheets with: unmapped, since closing a shown top-level window waits
// for a window manager that Xvfb lacks (about two seconds each).
const DWORD kHiddenSheet = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
