/*
 * Wraps the Windows path calls in fixed buffers. A result that does not fit raises an exception,
 * except in combinePath, which returns an empty string.
 */
#include "Paths.h"
#include "PathParts.h"

#include <stdexcept>

#include <windows.h>
#include <shlwapi.h>

namespace {
const char kPathTooLong[] = "path is too long";
}

std::wstring getModuleFolder() {
    wchar_t name[kMaxPathChars + 1];
    const DWORD length = GetModuleFileNameW(nullptr, name, kMaxPathChars);
    name[kMaxPathChars] = L'\0';
    // A name that fills the whole buffer was cut short: its folder would be wrong.
    if (length == 0 || length >= kMaxPathChars)
        throw std::runtime_error(kPathTooLong);
    return getParentFolder(std::wstring(name, length));
}

std::wstring combinePath(const std::wstring& folder, const std::wstring& part) {
    // PathCombineW takes a part with a leading backslash as rooted and would keep only the
    // folder's root, so "\data" is joined as "data".
    const std::wstring::size_type start = part.find_first_not_of(L"/\\");
    const std::wstring relative = start == std::wstring::npos ? std::wstring() : part.substr(start);
    wchar_t combined[kMaxPathChars + 1];
    if (PathCombineW(combined, folder.c_str(), relative.c_str()) == nullptr)
        return std::wstring();
    return combined;
}

std::wstring getFullPath(const std::wstring& path) {
    wchar_t full[kMaxPathChars + 1];
    const DWORD length = GetFullPathNameW(path.c_str(), kMaxPathChars + 1, full, nullptr);
    // When the buffer is too small, the call returns the size needed with the terminator, here at
    // least 262, so the same test catches it.
    if (length == 0 || length > kMaxPathChars)
        throw std::runtime_error(kPathTooLong);
    return std::wstring(full, length);
}
