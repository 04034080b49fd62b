#pragma once

#include <string>

#include <windows.h>

// The module whose resources (dialog templates, string table) the framework uses: the
// executable's.
HINSTANCE AfxGetResourceHandle();

// String `id` of the string table; empty when there is none.
std::wstring LoadResourceString(UINT id);
