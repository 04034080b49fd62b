#include "ParentFolders.h"

#include <cwchar>

#include <windows.h>

void createParentFolders(const wchar_t* path) {
    wchar_t folder[MAX_PATH + 1];
    const std::size_t length = std::wcslen(path);
    if (length > MAX_PATH)
        return;
    std::wmemcpy(folder, path, length + 1);
    // Each separator after the first character ends one folder of the chain; the last part
    // is the file's own name.
    for (std::size_t i = 1; i < length; ++i) {
        if (folder[i] != L'\\' && folder[i] != L'/')
            continue;
        const wchar_t separator = folder[i];
        folder[i] = L'\0';
        CreateDirectoryW(folder, nullptr);
        folder[i] = separator;
    }
}
