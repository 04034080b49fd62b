#pragma once

// Scanners behind the typed values: the C library's whole-number and decimal conversions and a
// wide stream's float extraction, all in the classic locale. They are written out here rather
// than borrowed from the runtime because the runtimes disagree (the width of `long`, which wide
// characters count as white space, which spellings of infinity or hexadecimal floats are taken),
// and a value must read the same on every build.

#include "xml/ClassicChars.h"

namespace xml {

// The result of a strtoul-style conversion: white space, an optional sign, then digits of the
// base (2 to 36; base 16 also takes a "0x" prefix).
struct ScannedWhole {
    // Where the conversion stopped; the start of the text when there were no digits.
    const wchar_t* end;
    bool negative;
    // Saturates at the largest 64-bit value; `tooLarge` tells a true maximum from an overflow.
    unsigned long long magnitude;
    bool overflowed;

    bool tooLarge(unsigned long long max) const { return overflowed || magnitude > max; }
    // strtoul's answer for an unsigned type whose largest value is `max`: an overflow gives
    // `max`, a minus sign negates modulo max + 1.
    unsigned long long asUnsigned(unsigned long long max) const;
    // strtol's answer for a signed type of `bits` bits: an overflow gives the nearer limit.
    long long asSigned(unsigned bits) const;
};

ScannedWhole scanWhole(const wchar_t* text, unsigned base);

// wcstod: white space, an optional sign, digits with an optional point, an optional exponent
// (only when digits follow the 'e'). No conversion gives 0 with `end` at the start of the text.
// An overflow gives an infinity, an underflow zero.
struct ScannedDecimal {
    const wchar_t* end;
    double value;
};

ScannedDecimal scanDecimal(const wchar_t* text);

// One float as `stream >> value` reads it (white space already skipped): an optional sign,
// digits with an optional point, and an exponent once a digit was seen. The characters are taken
// greedily, so an incomplete exponent ("1e", "1e+") or a lone sign or point fails, as does a
// value beyond the float range. Returns where the reading stopped, or null when it failed.
const wchar_t* readStreamFloat(const wchar_t* p, float* out);

}  // namespace xml
