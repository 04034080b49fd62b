/*
 * Creates a folder together with its missing parents. The path is made absolute and split into
 * parts, then rebuilt from the root down, creating each level below the root before the next one
 * needs it.
 */
#include "config/FolderChain.h"

#include <vector>

#include <windows.h>

#include "foundation/Paths.h"

namespace {

std::vector<std::wstring> pathParts(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::wstring::size_type start = 0;
    while (start < path.size()) {
        // Either slash separates, and runs of them yield no empty parts.
        const std::wstring::size_type end = path.find_first_of(L"/\\", start);
        const std::wstring::size_type stop = end == std::wstring::npos ? path.size() : end;
        if (stop > start)
            parts.push_back(path.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Creates `path` unless a folder is there already.
bool makeFolder(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr))
        return true;
    // An existing name is acceptable only if it is a folder; a file there blocks the chain.
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    if (isFolder(path))
        return true;
    // The attribute query may have changed the last error, so it is set again.
    SetLastError(ERROR_ALREADY_EXISTS);
    return false;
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
    // A network path with a server but no share ends here.
    if (parts.size() < rootParts)
        return false;
    std::wstring path = isNetworkPath(fullPath) ? L"\\\\" : L"";
    for (std::size_t index = 0; index < parts.size(); ++index) {
        path += parts[index];
        // For "C:\a\b" this makes "C:\a", then "C:\a\b". A failure leaves the folders already made
        // in place.
        if (index >= rootParts && !makeFolder(path))
            return false;
        path += L'\\';
    }
    return true;
}
