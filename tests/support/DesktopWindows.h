#pragma once

#include <string>
#include <vector>

#include <windows.h>

// Windows of other processes as the window system shows them, read through messages that the
// system carries across processes.

// The visible top-level windows of the process with the window class `className`.
std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* className);
// The direct and deeper children of `parent` with the window class `className`.
std::vector<HWND> childWindows(HWND parent, const wchar_t* className);
std::wstring windowText(HWND window);
std::wstring windowClass(HWND window);
