#pragma once

#include <string>

// Makes sure `folder` exists, creating each missing folder on its way from the drive (or the
// "\\server\share" of a network path) down. True when all of them exist afterwards; false at
// the first folder that can be neither found nor created, GetLastError then telling why
// (ERROR_ALREADY_EXISTS for a file in the folder's place). Throws std::runtime_error
// ("path is too long") when the folder has no full path that fits.
bool createFolderChain(const std::wstring& folder);

// The same for the folders above the file `path` (a relative one below the current folder),
// without the heap: the crash reporter makes its report's folder after a fault. False also
// when the path is longer than a path can be.
bool createFileFolders(const wchar_t* path);
