/*
 * Escapes a wide string into an ASCII JSON string, one code unit at a time.
 */
#include "JsonString.h"

void appendJsonString(std::string& out, const std::wstring& text) {
    static const char kHexDigits[] = "0123456789abcdef";
    out += '"';
    for (const wchar_t c : text) {
        const unsigned unit = static_cast<unsigned>(c) & 0xFFFFu;
        if (unit == '"' || unit == '\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20 || unit >= 0x7F) {
            out += "\\u";
            // Takes four bits at a time, highest first: U+00E9 gives the digits 0, 0, e and 9.
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(unit >> shift) & 0xFu];
        } else {
            out += static_cast<char>(unit);
        }
    }
    out += '"';
}
