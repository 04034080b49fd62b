#pragma once

#include <cstddef>
#include <string>

// Where the file name in the first `length` characters of `path` starts: just past the last
// '/' or '\', or 0 when there is none.
template <typename Char>
std::size_t fileNameStart(const Char* path, std::size_t length) {
    while (length > 0 && path[length - 1] != Char('/') && path[length - 1] != Char('\\'))
        --length;
    return length;
}

// How many characters of `path` name its parent folder: those before the last '/' or '\'; 0 for
// a bare name, a path whose only separator is its first character, and a "\\server" network
// prefix. Works on a fixed buffer, since the crash reporter must not allocate after a fault.
template <typename Char>
std::size_t parentFolderLength(const Char* path, std::size_t length) {
    const std::size_t nameStart = fileNameStart(path, length);
    if (nameStart <= 1)
        return 0;
    // "\\server": the separator found only starts a network prefix.
    if (nameStart == 2 && path[0] == Char('\\') && path[1] == Char('\\'))
        return 0;
    return nameStart - 1;
}

// The text before the last '/' or '\' (see parentFolderLength).
std::wstring getParentFolder(const std::wstring& path);

// The text after the last '/' or '\'; the whole path when it has none.
std::wstring getFileName(const std::wstring& path);
