#include "launcher/FirstRun.h"

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/GameFolderLayout.h"
#include "foundation/Paths.h"
#include "launcher/GameExports.h"
#include "launcher/LauncherContext.h"

// Game modules call these through the types that the kit gives them.
static_assert(std::is_same_v<decltype(&isFirstRun), IsFirstRunFunction>);
static_assert(std::is_same_v<decltype(&startConfigUtil), StartConfigUtilFunction>);

bool isFirstRun(const wchar_t* subKey) {
    CLauncherContext::current()->markFirstRunChecked();

    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return true;
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD type = 0;
    const LONG status =
        RegQueryValueExW(key, kFirstRunValue, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A missing value, a value of another type and a non-zero one all mean a first run.
    if (status != ERROR_SUCCESS || type != REG_DWORD)
        return true;
    return value != 0;
}

void* startConfigUtil(const wchar_t* folder, bool autodetect) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};

    std::wstring commandLine = L"\"" + combinePath(folder, kSettingsUtility) + L"\"";
    if (autodetect)
        commandLine += L" /autodetect";
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');

    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &process))
        return INVALID_HANDLE_VALUE;
    CloseHandle(process.hThread);
    return process.hProcess;
}
