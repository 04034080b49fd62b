#include "xml/NumberScan.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace xml {

namespace {

constexpr unsigned notADigit = 36;

// 0-9, then the letters a-z in either case for 10-35.
unsigned digitValue(wchar_t c) {
    if (isAsciiDigit(c)) {
        return static_cast<unsigned>(c - L'0');
    }
    if (c >= L'a' && c <= L'z') {
        return static_cast<unsigned>(c - L'a') + 10;
    }
    if (c >= L'A' && c <= L'Z') {
        return static_cast<unsigned>(c - L'A') + 10;
    }
    return notADigit;
}

const wchar_t* skipSign(const wchar_t* p, bool* negative) {
    *negative = *p == L'-';
    return *p == L'-' || *p == L'+' ? p + 1 : p;
}

// The unsigned part of a decimal number, rewritten as plain ASCII digits and an exponent without a
// point ("12.5e3" as "125e2"), which the C library converts the same in every locale.
struct DecimalDigits {
    std::string text;
    // Whether any digit is not 0: a conversion to zero is then an underflow.
    bool significant = false;
};

// The C library stops before an 'e' without exponent digits; a stream has taken it already and
// fails.
enum class ExponentRule { BackOff, Greedy };

// Reads digits with an optional point and an optional exponent. Returns where the number ends,
// or null when there is no digit before the exponent or the exponent is incomplete under Greedy.
const wchar_t* scanDecimalDigits(const wchar_t* p, ExponentRule rule, DecimalDigits* digits) {
    std::string integerPart;
    std::string fraction;
    for (; isAsciiDigit(*p); ++p) {
        integerPart += static_cast<char>(*p);
    }
    if (*p == L'.') {
        for (++p; isAsciiDigit(*p); ++p) {
            fraction += static_cast<char>(*p);
        }
    }
    if (integerPart.empty() && fraction.empty()) {
        return nullptr;
    }
    // Large enough to push any significant digit out of double range, small enough not to wrap.
    constexpr long long exponentCap = 100000000;
    long long exponent = 0;
    if (*p == L'e' || *p == L'E') {
        bool negative = false;
        const wchar_t* q = skipSign(p + 1, &negative);
        if (isAsciiDigit(*q)) {
            for (; isAsciiDigit(*q); ++q) {
                if (exponent < exponentCap) {
                    exponent = exponent * 10 + (*q - L'0');
                }
            }
            exponent = negative ? -exponent : exponent;
            p = q;
        } else if (rule == ExponentRule::Greedy) {
            return nullptr;
        }
    }

    digits->text = integerPart + fraction;
    digits->significant = digits->text.find_first_not_of('0') != std::string::npos;
    digits->text += 'e' + std::to_string(exponent - static_cast<long long>(fraction.size()));
    return p;
}

enum class Range { Inside, Overflow, Underflow };

// Correctly rounded conversions (the C library's: from_chars of the C++ runtime we link has no
// floating point).
void convertText(const std::string& text, double* value) { *value = std::strtod(text.c_str(), nullptr); }

void convertText(const std::string& text, float* value) { *value = std::strtof(text.c_str(), nullptr); }

template <class Float>
Range convertDigits(const DecimalDigits& digits, Float* value) {
    convertText(digits.text, value);
    if (std::isinf(*value)) {
        return Range::Overflow;
    }
    return *value == 0 && digits.significant ? Range::Underflow : Range::Inside;
}

}  // namespace

unsigned long long ScannedWhole::asUnsigned(unsigned long long max) const {
    if (tooLarge(max)) {
        return max;
    }
    return negative ? (0ULL - magnitude) & max : magnitude;
}

long long ScannedWhole::asSigned(unsigned bits) const {
    const unsigned long long limit = 1ULL << (bits - 1);
    const long long lowest = -static_cast<long long>(limit - 1) - 1;
    if (negative) {
        return tooLarge(limit) ? lowest : (magnitude == limit ? lowest : -static_cast<long long>(magnitude));
    }
    return tooLarge(limit - 1) ? static_cast<long long>(limit - 1) : static_cast<long long>(magnitude);
}

ScannedWhole scanWhole(const wchar_t* text, unsigned base) {
    const ScannedWhole nothing{text, false, 0, false};
    ScannedWhole result = nothing;
    const wchar_t* p = skipSign(skipClassicSpace(text), &result.negative);
    if (base == 16 && p[0] == L'0' && (p[1] == L'x' || p[1] == L'X') && digitValue(p[2]) < 16) {
        p += 2;
    }
    const wchar_t* firstDigit = p;
    for (unsigned digit; (digit = digitValue(*p)) < base; ++p) {
        if (result.overflowed) {
            continue;
        }
        if (result.magnitude > (ULLONG_MAX - digit) / base) {
            result.overflowed = true;
            result.magnitude = ULLONG_MAX;
        } else {
            result.magnitude = result.magnitude * base + digit;
        }
    }
    if (p == firstDigit) {
        return nothing;
    }
    result.end = p;
    return result;
}

ScannedDecimal scanDecimal(const wchar_t* text) {
    bool negative = false;
    const wchar_t* p = skipSign(skipClassicSpace(text), &negative);
    DecimalDigits digits;
    const wchar_t* end = scanDecimalDigits(p, ExponentRule::BackOff, &digits);
    if (!end) {
        return {text, 0.0};
    }
    double value = 0.0;
    switch (convertDigits(digits, &value)) {
    case Range::Inside:
        break;
    case Range::Overflow:
        value = std::numeric_limits<double>::infinity();
        break;
    case Range::Underflow:
        value = 0.0;
        break;
    }
    return {end, negative ? -value : value};
}

const wchar_t* readStreamFloat(const wchar_t* p, float* out) {
    bool negative = false;
    p = skipSign(p, &negative);
    DecimalDigits digits;
    const wchar_t* end = scanDecimalDigits(p, ExponentRule::Greedy, &digits);
    if (!end) {
        return nullptr;
    }
    float value = 0.0f;
    switch (convertDigits(digits, &value)) {
    case Range::Inside:
        break;
    case Range::Overflow:
        return nullptr;
    case Range::Underflow:
        value = 0.0f;
        break;
    }
    *out = negative ? -value : value;
    return end;
}

}  // namespace xml
