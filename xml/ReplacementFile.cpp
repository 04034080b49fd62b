#include "xml/ReplacementFile.h"

namespace xml {

std::wstring folderOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/:");
    return last == std::wstring::npos ? std::wstring(L".") : path.substr(0, last + 1);
}

}  // namespace xml
