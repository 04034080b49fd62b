#include "config/FolderChain.h"

#include <vector>

#include <windows.h>

#include "foundation/Paths.h"

namespace {

std::vector<std::wstring> pathParts(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::wstring::size_type start = 0;
    while (start < path.size()) {
        const std::wstring::size_type end = path.find_first_of(L"/\\", start);
        const std::wstring::size_type stop = end == std::wstring::npos ? path.size() : end;
        if (stop > start)
            parts.push_back(path.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

bool isNetworkPath(const std::wstring& path) {
    return path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') &&
           (path[1] == L'\\' || path[1] == L'/');
}

}  // namespace

bool createFolderChain(const std::wstring& folder) {
    const std::wstring fullPath = getFullPath(folder);
    const std::vector<std::wstring> parts = pathParts(fullPath);
    // The root is never created: the drive, or server and share of a network path (which
    // would otherwise be taken for folders relative to the current one).
    const std::size_t rootParts = isNetworkPath(fullPath) ? 2 : 1;
    if (parts.size() < rootParts)
        return false;
    std::wstring path = isNetworkPath(fullPath) ? L"\\\\" : L"";
    for (std::size_t index = 0; index < parts.size(); ++index) {
        path += parts[index];
        if (index >= rootParts && !CreateDirectoryW(path.c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
        path += L'\\';
    }
    return true;
}
