/*
 * Finds, reads and appends to the small text files that lie beside a module. Callers first build a
 * path with doubleFilePath, then pass it to the reading or the recording function. Each of those
 * opens and closes the file itself, so no handle is kept between calls.
 */
#include "support/doubles/DoubleFiles.h"

#include <string.h>
#include <wchar.h>

void doubleFilePath(HMODULE module, const wchar_t* file, wchar_t* path, int capacity) {
    wchar_t* slash;
    GetModuleFileNameW(module, path, (DWORD)capacity);
    slash = wcsrchr(path, L'\\');
    if (slash != NULL)
        slash[1] = L'\0';
    wcsncat(path, file, (size_t)capacity - wcslen(path) - 1);
}

void readDoubleSetting(const wchar_t* settingsPath, const char* key, const wchar_t* fallback, wchar_t* value,
                       int capacity) {
    char text[8192];
    DWORD size = 0;
    const size_t keyLength = strlen(key);
    char* line;
    HANDLE file = CreateFileW(settingsPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    lstrcpynW(value, fallback, capacity);
    if (file == INVALID_HANDLE_VALUE)
        return;
    ReadFile(file, text, sizeof(text) - 1, &size, NULL);
    CloseHandle(file);
    text[size] = '\0';
    for (line = strtok(text, "\r\n"); line != NULL; line = strtok(NULL, "\r\n")) {
        /* The '=' must follow at once, so key "run" does not match the line "runError=x"; the
           first matching line wins. */
        if (strncmp(line, key, keyLength) == 0 && line[keyLength] == '=') {
            if (MultiByteToWideChar(CP_UTF8, 0, line + keyLength + 1, -1, value, capacity) == 0)
                value[0] = L'\0';
            return;
        }
    }
}

void recordLine(const wchar_t* recordPath, const wchar_t* line) {
    char text[4096];
    DWORD written;
    /* The length includes the ending zero, whose place the line break takes: "ab" gives 3 and
       writes "ab\n". A line that does not fit gives 0 and is not written. */
    int length = WideCharToMultiByte(CP_UTF8, 0, line, -1, text, sizeof(text) - 2, NULL, NULL);
    HANDLE file = CreateFileW(recordPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_ALWAYS, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    if (length > 0) {
        text[length - 1] = '\n';
        WriteFile(file, text, (DWORD)length, &written, NULL);
    }
    CloseHandle(file);
}
