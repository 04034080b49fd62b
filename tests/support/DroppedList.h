#pragma once

#include <string>
#include <vector>

#include <windows.h>

// A drop-down list of this process measured as it shows.

// The width of the inside of `combo`'s list while it is open (without the list's border and
// scroll bar), in pixels; the list is closed again.
int openListInsideWidth(HWND combo);
// The width of the widest of `texts` in `combo`'s font, in pixels.
int widestTextWidth(HWND combo, const std::vector<std::wstring>& texts);
