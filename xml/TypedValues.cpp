/*
 * Converts wide texts into numbers, flags, vectors, colours and 7-bit strings. The numeric parsers
 * scan a number or a list of them from the front and let isBlankTail() judge what is left. Results
 * are gathered in locals and stored after the last check, so a false return leaves the caller's
 * value alone. parseColor() chooses between a float list, hexadecimal digits and a colour name by
 * the first character that is not white space.
 */
#include "xml/TypedValues.h"

#include <cmath>
#include <cwchar>
#include <limits>
#include <utility>

#include "xml/ClassicChars.h"
#include "xml/ColorTable.h"
#include "xml/NumberScan.h"

namespace xml {

namespace {

constexpr unsigned long long uint32Max = 0xFFFFFFFFULL;

// Floats separated by commas as a classic-locale wide stream reads them, then a blank tail.
// `values` is written only when all of them were read.
bool readFloatList(const wchar_t* text, float* values, int count) {
    // Sized for the largest count passed, the four of a quaternion; a longer list needs more room
    // here.
    float read[4];
    const wchar_t* p = text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            p = skipClassicSpace(p);
            if (*p != L',') {
                return false;
            }
            ++p;
        }
        p = readStreamFloat(skipClassicSpace(p), &read[i]);
        if (!p) {
            return false;
        }
    }
    // White space after the last component is not skipped as it is before a comma: the stricter
    // tail rule holds here, so a line feed at the end is refused.
    if (!isBlankTail(p)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        values[i] = read[i];
    }
    return true;
}

// "#" and hexadecimal digits as strtoul reads them with base 16 (a "0x" prefix allowed), where
// the target's unsigned long has 32 bits: a larger number saturates to 0xFFFFFFFF.
bool hexColorValue(const wchar_t* digits, const wchar_t* end, unsigned int* value) {
    const ScannedWhole scanned = scanWhole(digits, 16);
    // The scan must use up the whole word: in "#12G" it stops at the G and the colour is refused.
    if (scanned.end != end) {
        return false;
    }
    *value = static_cast<unsigned int>(scanned.asUnsigned(uint32Max));
    return true;
}

bool namedColorValue(const wchar_t* word, const wchar_t* end, unsigned int* value) {
    std::string name;
    for (const wchar_t* p = word; p != end; ++p) {
        // Narrowing alone could turn U+0172 into 'r' and match a name by accident, so characters
        // outside 7 bits become '?'.
        name += *p > 0 && *p < 0x80 ? static_cast<char>(*p) : '?';
    }
    const auto found = colorTable.find(name);
    if (found == colorTable.end()) {
        return false;
    }
    *value = found->second;
    return true;
}

bool asciiText(const wchar_t* begin, const wchar_t* end, std::string* out) {
    std::string text;
    text.reserve(static_cast<std::size_t>(end - begin));
    for (const wchar_t* p = begin; p != end; ++p) {
        // Zero fails too, which is how the std::wstring form refuses one inside the string; 127 is
        // also out.
        if (*p < 1 || *p > 126) {
            return false;
        }
        text += static_cast<char>(*p);
    }
    *out = std::move(text);
    return true;
}

}  // namespace

bool isBlankTail(const wchar_t* p) {
    for (; *p; ++p) {
        if (*p != L' ' && *p != L'\t' && *p != L'\r') {
            return false;
        }
    }
    return true;
}

bool parseUInt64(const wchar_t* text, unsigned long long* out) {
    // In base 36 letters are digits: "1z" is 1 * 36 + 35 = 71.
    const ScannedWhole scanned = scanWhole(text, 36);
    if (!isBlankTail(scanned.end)) {
        return false;
    }
    *out = scanned.asUnsigned(std::numeric_limits<unsigned long long>::max());
    return true;
}

bool parseUInt(const wchar_t* text, unsigned int* out) {
    const ScannedWhole scanned = scanWhole(text, 10);
    if (!isBlankTail(scanned.end)) {
        return false;
    }
    *out = static_cast<unsigned int>(scanned.asUnsigned(uint32Max));
    return true;
}

bool parseInt(const wchar_t* text, int* out) {
    // Too large a number is limited by asSigned(32), not refused: "3000000000" gives 2147483647.
    const ScannedWhole scanned = scanWhole(text, 10);
    if (!isBlankTail(scanned.end)) {
        return false;
    }
    *out = static_cast<int>(scanned.asSigned(32));
    return true;
}

bool parseFloat(const wchar_t* text, float* out) {
    const ScannedDecimal scanned = scanDecimal(text);
    if (!isBlankTail(scanned.end)) {
        return false;
    }
    // Halfway between the largest float and 2^128: from here on rounding gives an infinity.
    constexpr double firstInfinite = 0x1.ffffffp127;
    const double value = scanned.value;
    // C++ leaves the cast undefined for values outside the float's range, so the infinity is
    // chosen by hand: "1e39" ends here, while "3.4e38" goes through the cast.
    if (value >= firstInfinite || value <= -firstInfinite) {
        const float infinity = std::numeric_limits<float>::infinity();
        *out = value > 0 ? infinity : -infinity;
    } else {
        *out = static_cast<float>(value);
    }
    return true;
}

bool parseBool(const wchar_t* text, bool* out) {
    struct Spelling {
        const wchar_t* word;
        std::size_t length;
        bool value;
    };
    static const Spelling spellings[] = {
        {L"0", 1, false}, {L"1", 1, true}, {L"true", 4, true}, {L"false", 5, false}};
    for (const Spelling& spelling : spellings) {
        // A match proves that the text has at least that many characters, so the tail pointer
        // stays inside it. "10" matches the word "1" but fails on its tail "0".
        if (std::wcsncmp(text, spelling.word, spelling.length) == 0 && isBlankTail(text + spelling.length)) {
            *out = spelling.value;
            return true;
        }
    }
    return false;
}

bool parseVector2(const wchar_t* text, float* v) { return readFloatList(text, v, 2); }

bool parseVector3(const wchar_t* text, float* v) { return readFloatList(text, v, 3); }

bool parseQuaternion(const wchar_t* text, float* q) {
    float read[4];
    if (!readFloatList(text, read, 4)) {
        return false;
    }
    // In double, so that large components do not overflow and tiny ones do not vanish.
    double lengthSquared = 0.0;
    for (float component : read) {
        lengthSquared += static_cast<double>(component) * component;
    }
    // A zero length would make the scale below infinite.
    if (lengthSquared == 0.0) {
        return false;
    }
    // (0, 3, 0, 4) has the squared length 25, so the scale is 0.2 and the result (0, 0.6, 0, 0.8).
    const double scale = 1.0 / std::sqrt(lengthSquared);
    for (int i = 0; i < 4; ++i) {
        q[i] = static_cast<float>(read[i] * scale);
    }
    return true;
}

bool parseColor(const wchar_t* text, float* rgb) {
    const wchar_t* word = skipClassicSpace(text);
    if (!*word) {
        return false;
    }
    // Only a digit selects the list, so "-1,0,0" and ".5,0,0" are taken as words and fail at their
    // first comma.
    if (isAsciiDigit(*word)) {
        return readFloatList(word, rgb, 3);
    }
    // The first character is taken unchecked, which lets "#" open the word.
    const wchar_t* end = word + 1;
    while (isAsciiAlnum(*end)) {
        ++end;
    }
    // White space ends the word, but only blanks may follow it.
    if (!isBlankTail(end)) {
        return false;
    }
    unsigned int value = 0;
    const bool known =
        *word == L'#' ? hexColorValue(word + 1, end, &value) : namedColorValue(word, end, &value);
    if (!known) {
        return false;
    }
    // "#FF8000" has the bytes 255, 128 and 0 and gives about (1, 0.502, 0); the masks drop bits
    // above the low 24.
    const float perByte = 1.0f / 255.0f;
    rgb[0] = static_cast<float>((value >> 16) & 0xFF) * perByte;
    rgb[1] = static_cast<float>((value >> 8) & 0xFF) * perByte;
    rgb[2] = static_cast<float>(value & 0xFF) * perByte;
    return true;
}

bool toAsciiText(const wchar_t* text, std::string* out) {
    return asciiText(text, text + std::char_traits<wchar_t>::length(text), out);
}

bool toAsciiText(const std::wstring& text, std::string* out) {
    return asciiText(text.data(), text.data() + text.size(), out);
}

}  // namespace xml
