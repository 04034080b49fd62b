/* Stands in for the settings utility "config.exe" in the tests. It records its command line and
   current folder in "config.log" beside itself and then, as "standin.ini" beside itself says:
     delayMs=N        waits N milliseconds first (the launcher must wait for it)
     key=Software\A\B firstRun=0|1  writes HKLM\<key>\FirstRun (no firstRun: leaves it) */

#include <stdlib.h>

#include <windows.h>

#include "support/doubles/DoubleFiles.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    wchar_t settings[MAX_PATH];
    wchar_t record[MAX_PATH];
    wchar_t line[2048];
    wchar_t folder[MAX_PATH];
    wchar_t value[512];
    wchar_t key[512];
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;

    doubleFilePath(NULL, L"standin.ini", settings, MAX_PATH);
    doubleFilePath(NULL, L"config.log", record, MAX_PATH);
    lstrcpynW(line, L"commandLine=", 2048);
    lstrcatW(line, GetCommandLineW());
    recordLine(record, line);
    GetCurrentDirectoryW(MAX_PATH, folder);
    lstrcpynW(line, L"folder=", 2048);
    lstrcatW(line, folder);
    recordLine(record, line);

    readDoubleSetting(settings, "delayMs", L"0", value, 512);
    Sleep((DWORD)_wtoi(value));
    readDoubleSetting(settings, "key", L"", key, 512);
    readDoubleSetting(settings, "firstRun", L"", value, 512);
    if (key[0] != L'\0' && value[0] != L'\0') {
        HKEY handle;
        DWORD firstRun = (DWORD)_wtoi(value);
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, NULL, 0, KEY_SET_VALUE, NULL, &handle, NULL) ==
            ERROR_SUCCESS) {
            RegSetValueExW(handle, L"FirstRun", 0, REG_DWORD, (const BYTE*)&firstRun, sizeof(firstRun));
            RegCloseKey(handle);
        }
    }
    return 0;
}
