/*
 * Appends one line to a log file beside the library, opening and closing it on each call so no
 * handle or state is kept between lines. When the path or the file cannot be had, the line is
 * dropped silently and the caller goes on.
 */
#include "Record.h"

#include "LibraryRuntime.h"

namespace {

// The record's path, or false when it does not fit.
bool recordPath(wchar_t* path, DWORD capacity) {
    const DWORD length = GetModuleFileNameW(thisLibrary(), path, capacity);
    if (length < 4 || length >= capacity)
        return false;
    // Only the extension's three letters change, so "a.dll" becomes "a.log".
    path[length - 3] = L'l';
    path[length - 2] = L'o';
    path[length - 1] = L'g';
    return true;
}

}  // namespace

void record(const WideText& line) {
    wchar_t path[MAX_PATH];
    if (!recordPath(path, MAX_PATH))
        return;
    // One byte is held back from the conversion for the newline.
    char text[4 * 256 + 1];
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), line.length(), text, sizeof text - 1, nullptr, nullptr);
    text[length] = '\n';
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(length + 1), &written, nullptr);
    CloseHandle(file);
}
