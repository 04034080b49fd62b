/*
 * Finds system folders and derives the game's shared folder from one of them. When the lookup
 * fails, the caller's string is left unchanged.
 */
#include "ShellFolders.h"

#include <windows.h>
#include <shlobj.h>

#include "Paths.h"

bool getShellFolder(int csidl, std::wstring& folder) {
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
        return false;
    folder = path;
    return true;
}

bool getSharedDataFolder(const std::wstring& company, const std::wstring& product, std::wstring& folder) {
    std::wstring commonDataFolder;
    if (!getShellFolder(CSIDL_COMMON_APPDATA, commonDataFolder))
        return false;
    // Empty when the joined path does not fit; the result is still true.
    folder = combinePath(commonDataFolder, company + L"/" + product);
    return true;
}
