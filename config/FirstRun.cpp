#include "config/FirstRun.h"

#include <string>

#include <windows.h>

#include "foundation/Paths.h"
#include "foundation/SafeString.h"
#include "launcher/IGameModuleFactory.h"

namespace {

bool writeFirstRunDone(const std::wstring& subKey) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD done = 0;
    const bool written = RegSetValueExW(key, L"FirstRun", 0, REG_DWORD,
                                        reinterpret_cast<const BYTE*>(&done), sizeof(done)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

}  // namespace

bool clearFirstRun() {
    const std::wstring exeFolder = getModuleFolder();
    // By full path: a library of that name elsewhere on the search path is never taken.
    HMODULE library = LoadLibraryW(combinePath(exeFolder, L"GameModule.dll").c_str());
    if (library == nullptr)
        return false;
    const std::wstring dataFolder = getFullPath(combinePath(exeFolder, L"../../data"));

    const auto createFactory = reinterpret_cast<CreateGameModuleFactory>(
        reinterpret_cast<void*>(GetProcAddress(library, "_createFactory@0")));
    IGameModuleFactory* factory = createFactory == nullptr ? nullptr : createFactory();
    if (factory == nullptr) {
        FreeLibrary(library);
        return false;
    }
    IApplicationInfo* info = factory->createApplicationInfo(combinePath(dataFolder, L"info.xml").c_str(), 0);
    if (info == nullptr) {
        factory->release();
        FreeLibrary(library);
        return false;
    }

    std::wstring companyName;
    std::wstring productName;
    CSafeStringW company(companyName);
    CSafeStringW product(productName);
    info->getCompanyName(&company);
    info->getProductName(&product);
    const bool written = writeFirstRunDone(L"Software\\" + companyName + L"\\" + productName);

    info->release();
    factory->release();
    FreeLibrary(library);
    return written;
}
