#pragma once

#include <exception>

#include <windows.h>

// A message box captioned with the application's name, owned by the application's main
// window while it has one. `type`: MB_* buttons and icon. The button pressed (IDOK, ...).
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
// The same with string `promptId` of the string table.
int AfxMessageBox(UINT promptId, UINT type = MB_OK);
// The same with the text of `error`.
int AfxMessageBox(const std::exception& error, UINT type = MB_OK);

// Runs `call`; when it throws a std::exception, shows its text in a message box of `type` and
// returns false. Exceptions must not unwind through the system's window code, and the user
// learns why something was not done.
template <class Call>
bool CallShowingError(UINT type, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        AfxMessageBox(error, type);
        return false;
    }
}
