/*
 * Reads the game's names from lines of key and value and hands them out as wide strings.
 */
#include "OutsideInfo.h"

#include <fstream>

#include <windows.h>

namespace {

std::wstring wide(const std::string& utf8) {
    // The first call only measures, the second converts. The explicit size keeps a terminator out
    // of the count, and empty text gives length 0.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &text[0], length);
    return text;
}

}  // namespace

bool OutsideInfo::read(const wchar_t* path) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const size_t equals = line.find('=');
        // A line without an equals sign becomes the key as a whole, with an empty value.
        const std::string key = line.substr(0, equals);
        const std::wstring value = wide(equals == std::string::npos ? "" : line.substr(equals + 1));
        if (key == "company")
            company_ = value;
        else if (key == "product")
            product_ = value;
        else if (key == "title")
            title_ = value;
    }
    return !company_.empty() && !product_.empty() && !title_.empty();
}

bool OutsideInfo::give(const std::wstring& name, ISafeStringW* out) {
    out->assign(name.data(), static_cast<int>(name.size()));
    return true;
}
