#pragma once

#include <windows.h>

// A message box captioned with the application's name, owned by the application's main
// window while it has one. `type`: MB_* buttons and icon. The button pressed (IDOK, ...).
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
// The same with string `promptId` of the string table.
int AfxMessageBox(UINT promptId, UINT type = MB_OK);
