/*
 * Applies the buffer-based templates to std::wstring, copying out the part they measure.
 */
#include "PathParts.h"

std::wstring getParentFolder(const std::wstring& path) {
    return path.substr(0, parentFolderLength(path.c_str(), path.size()));
}

std::wstring getFileName(const std::wstring& path) {
    return path.substr(fileNameStart(path.c_str(), path.size()));
}
