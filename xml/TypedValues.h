#pragma once

#include <string>

// Conversions of element texts and attribute values into typed values. Each takes a
// zero-terminated wide text and returns true after writing the value, or false for malformed
// text, leaving the out value untouched (a vector or colour is written whole or not at all).
// They never throw for malformed text. Numbers and white space follow the classic locale.

namespace xml {

// True when only spaces, tabs and carriage returns remain (a line feed is not blank).
bool isBlankTail(const wchar_t* p);

// Whole numbers as the C library converts them (leading white space, an optional sign), then a
// blank tail. A text without digits gives 0: "" and "  " are 0, "x" is malformed.
// Base 36 ("10" is 36); a minus negates modulo 2^64; too large gives the largest value.
bool parseUInt64(const wchar_t* text, unsigned long long* out);
// Base 10; a minus negates modulo 2^32 ("-1" is 4294967295); too large gives 4294967295.
bool parseUInt(const wchar_t* text, unsigned int* out);
// Base 10; out of range gives the nearer limit.
bool parseInt(const wchar_t* text, int* out);

// A decimal number (optional point and exponent) converted to double and rounded to float; a
// magnitude beyond the float range gives an infinity. "" is 0. No "inf", "nan" or hexadecimal.
bool parseFloat(const wchar_t* text, float* out);

// "0" or "false" is false, "1" or "true" is true, each followed only by a blank tail; nothing
// is skipped before them and the case counts.
bool parseBool(const wchar_t* text, bool* out);

// Floats separated by commas, white space allowed around them, then a blank tail:
// " 1.5 ,2, 3e1 " is (1.5, 2, 30). Every component must be there and none more.
bool parseVector2(const wchar_t* text, float* v);
bool parseVector3(const wchar_t* text, float* v);
// Four floats scaled to length 1. Four zeros have no direction and are malformed.
bool parseQuaternion(const wchar_t* text, float* q);

// Red, green and blue: three floats as for parseVector3 when the text starts with a digit
// (stored unscaled), else one word: "#" and hexadecimal digits (the low 24 bits are 0xRRGGBB)
// or a name of colorTable; those bytes are scaled to 0..1.
bool parseColor(const wchar_t* text, float* rgb);

// 7-bit text: every character must lie in 1..126. The first form ends at the terminating zero;
// the second converts the whole string and refuses a zero inside it.
bool toAsciiText(const wchar_t* text, std::string* out);
bool toAsciiText(const std::wstring& text, std::string* out);

}  // namespace xml
