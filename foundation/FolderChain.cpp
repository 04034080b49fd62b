#include "FolderChain.h"

#include <cwchar>

#include <windows.h>

#include "PathParts.h"
#include "Paths.h"

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool isFolder(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Creates `path` unless a folder is there already.
bool makeFolder(const wchar_t* path) {
    if (CreateDirectoryW(path, nullptr))
        return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    if (isFolder(path))
        return true;
    SetLastError(ERROR_ALREADY_EXISTS);
    return false;
}

// The walk down the first `length` characters of `source`, its parts joined again by single '\'.
bool createChain(const wchar_t* source, std::size_t length) {
    // The root is never created: the drive, or server and share of a network path (which
    // would otherwise be taken for folders relative to the current one).
    const bool network = length >= 2 && isSeparator(source[0]) && isSeparator(source[1]);
    const bool drive = length >= 2 && source[1] == L':';
    const std::size_t rootParts = network ? 2 : drive ? 1 : 0;
    // At most the two leading separators, and one after each part.
    wchar_t path[kMaxPathChars + 3];
    std::size_t size = 0;
    const std::size_t leadingSeparators = network ? 2 : length >= 1 && isSeparator(source[0]) ? 1 : 0;
    while (size < leadingSeparators)
        path[size++] = L'\\';
    std::size_t parts = 0;
    for (std::size_t start = 0; start < length;) {
        std::size_t stop = start;
        while (stop < length && !isSeparator(source[stop]))
            ++stop;
        if (stop > start) {
            std::wmemcpy(path + size, source + start, stop - start);
            size += stop - start;
            path[size] = L'\0';
            if (parts >= rootParts && !makeFolder(path))
                return false;
            ++parts;
            path[size++] = L'\\';
        }
        start = stop + 1;
    }
    return parts >= rootParts;
}

}  // namespace

bool createFolderChain(const std::wstring& folder) {
    const std::wstring fullPath = getFullPath(folder);
    return createChain(fullPath.c_str(), fullPath.size());
}

bool createFileFolders(const wchar_t* path) {
    const std::size_t length = std::wcslen(path);
    return length <= kMaxPathChars && createChain(path, fileNameStart(path, length));
}
