#include "config/FirstRun.h"

#include <exception>
#include <string>

#include <windows.h>

#include "config/GameModuleNames.h"
#include "foundation/Paths.h"

namespace {

bool writeFirstRunDone(const std::wstring& subKey) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD done = 0;
    const bool written = RegSetValueExW(key, L"FirstRun", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&done),
                                        sizeof(done)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

}  // namespace

bool clearFirstRun() {
    try {
        const std::wstring exeFolder = getModuleFolder();
        const std::wstring dataFolder = getFullPath(combinePath(exeFolder, L"../../data"));
        GameModuleNames names;
        if (askGameModuleNames(exeFolder, combinePath(dataFolder, L"info.xml"), names) !=
            GameModuleAnswer::names)
            return false;
        return writeFirstRunDone(L"Software\\" + names.company + L"\\" + names.product);
    } catch (const std::exception&) {
        // A path too long for the system: the mark stays, and the launcher asks again next time.
        return false;
    }
}
