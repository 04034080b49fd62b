#pragma once

// Character classes of the classic locale, spelled out so that every runtime agrees: the wide
// classification functions of the C libraries differ on characters beyond ASCII.

namespace xml {

// Space, tab, line feed, vertical tab, form feed, carriage return.
inline bool isClassicSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

constexpr bool isAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

constexpr bool isAsciiAlnum(wchar_t c) {
    return isAsciiDigit(c) || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

inline const wchar_t* skipClassicSpace(const wchar_t* p) {
    while (isClassicSpace(*p)) {
        ++p;
    }
    return p;
}

}  // namespace xml
