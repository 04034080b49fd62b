#include "Utf8.h"

#include <cstring>
#include <iterator>

#include <utf8.h>

std::string toUtf8(const std::wstring& text) {
    std::string result;
    result.reserve(text.size());
    // UTF8-CPP masks each unit to 16 bits, so a 32-bit wchar_t holding UTF-16 units works too.
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::wstring fromUtf8(const char* text) {
    std::wstring result;
    const char* end = text + std::strlen(text);
    result.reserve(static_cast<std::size_t>(end - text));
    utf8::utf8to16(text, end, std::back_inserter(result));
    return result;
}
