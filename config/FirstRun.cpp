/*
 * Records in the machine-wide registry that the first start is over.
 */
#include "config/FirstRun.h"

#include <windows.h>

#include "foundation/GameFolderLayout.h"

bool clearFirstRun(const GameModuleNames& names) {
    HKEY key = nullptr;
    // Opens the key if it exists and creates it otherwise.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, firstRunKey(names.company, names.product).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD done = 0;
    const bool written = RegSetValueExW(key, kFirstRunValue, 0, REG_DWORD,
                                        reinterpret_cast<const BYTE*>(&done), sizeof(done)) == ERROR_SUCCESS;
    // The key is closed whether or not the write succeeded.
    RegCloseKey(key);
    return written;
}
