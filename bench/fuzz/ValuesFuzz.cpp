// Every typed-value parser on any text: the first byte picks the parser, the rest is the text.
// Besides surviving, a parser that refuses a text must leave its out value as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "WideInput.h"
#include "xml/TypedValues.h"

namespace {

// Calls `parse` on an out value filled with a marker and stops the run when a refusal
// changed it.
template <class Value, class Parse>
void checkUntouchedOnRefusal(Parse parse) {
    Value value;
    std::memset(&value, 0xA5, sizeof value);
    Value marker;
    std::memcpy(&marker, &value, sizeof value);
    if (!parse(&value) && std::memcmp(&value, &marker, sizeof value) != 0)
        __builtin_trap();
}

template <class Convert>
void checkTextUntouchedOnRefusal(Convert convert) {
    std::string out = "untouched";
    if (!convert(&out) && out != "untouched")
        __builtin_trap();
}

struct Floats2 {
    float v[2];
};
struct Floats3 {
    float v[3];
};
struct Floats4 {
    float v[4];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::wstring whole = wideUnits(data + 1, size - 1);
    const wchar_t* text = whole.c_str();  // the parsers' own form ends at the first zero
    switch (data[0] % 12) {
    case 0:
        xml::isBlankTail(text);
        break;
    case 1:
        checkUntouchedOnRefusal<unsigned long long>([&](auto* out) { return xml::parseUInt64(text, out); });
        break;
    case 2:
        checkUntouchedOnRefusal<unsigned int>([&](auto* out) { return xml::parseUInt(text, out); });
        break;
    case 3:
        checkUntouchedOnRefusal<int>([&](auto* out) { return xml::parseInt(text, out); });
        break;
    case 4:
        checkUntouchedOnRefusal<float>([&](auto* out) { return xml::parseFloat(text, out); });
        break;
    case 5:
        checkUntouchedOnRefusal<bool>([&](auto* out) { return xml::parseBool(text, out); });
        break;
    case 6:
        checkUntouchedOnRefusal<Floats2>([&](auto* out) { return xml::parseVector2(text, out->v); });
        break;
    case 7:
        checkUntouchedOnRefusal<Floats3>([&](auto* out) { return xml::parseVector3(text, out->v); });
        break;
    case 8:
        checkUntouchedOnRefusal<Floats4>([&](auto* out) { return xml::parseQuaternion(text, out->v); });
        break;
    case 9:
        checkUntouchedOnRefusal<Floats3>([&](auto* out) { return xml::parseColor(text, out->v); });
        break;
    case 10:
        checkTextUntouchedOnRefusal([&](std::string* out) { return xml::toAsciiText(text, out); });
        break;
    case 11:
        checkTextUntouchedOnRefusal([&](std::string* out) { return xml::toAsciiText(whole, out); });
        break;
    }
    return 0;
}
