#pragma once

#include <string>

// Strict conversions between UTF-16 (one code unit per wchar_t) and UTF-8. Malformed input
// raises the exceptions of the UTF8-CPP library (utf8::invalid_utf16, utf8::invalid_utf8,
// utf8::not_enough_room, utf8::invalid_code_point), which derive from std::exception.
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const char* text);
