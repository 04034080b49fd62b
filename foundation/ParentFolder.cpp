#include "Paths.h"

std::wstring getParentFolder(const std::wstring& path) {
    const std::wstring::size_type separator = path.find_last_of(L"/\\");
    if (separator == std::wstring::npos || separator == 0)
        return std::wstring();
    // "\\server": the separator found only starts a network prefix.
    if (separator == 1 && path[0] == L'\\' && path[1] == L'\\')
        return std::wstring();
    return path.substr(0, separator);
}
