/*
 * Converts one text to a named value type and prints the result. runValue looks the name up in
 * valueTypes and calls that row's function, which parses and formats in one step. The exit code is
 * 0 for a printed value, 1 for a malformed text and 2 for an unknown type, when the known names go
 * to standard error.
 */
#include "ValueCommand.h"

#include <cstdio>

#include "xml/TypedValues.h"

namespace {

// Converts the text and puts the printed form of its value in `shown`; false when malformed.
using Show = bool (*)(const wchar_t* text, std::string* shown);

// The parser is a template argument, so each instance has the plain Show signature and fits the
// table.
template <class Value, bool (*parse)(const wchar_t*, Value*)>
bool showWhole(const wchar_t* text, std::string* shown) {
    Value value;
    if (!parse(text, &value)) {
        return false;
    }
    *shown = std::to_string(value);
    return true;
}

// count must equal the number of floats that parse writes, because values has room for just that
// many.
template <int count, bool (*parse)(const wchar_t*, float*)>
bool showFloats(const wchar_t* text, std::string* shown) {
    float values[count];
    if (!parse(text, values)) {
        return false;
    }
    shown->clear();
    for (int i = 0; i < count; ++i) {
        char number[32];
        // Nine significant digits are enough to tell any two floats apart, so 0.1 is shown as
        // 0.100000001.
        std::snprintf(number, sizeof number, "%.9g", static_cast<double>(values[i]));
        *shown += (i > 0 ? " " : "") + std::string(number);
    }
    return true;
}

bool showBool(const wchar_t* text, std::string* shown) {
    bool value;
    if (!xml::parseBool(text, &value)) {
        return false;
    }
    *shown = value ? "true" : "false";
    return true;
}

bool showAscii(const wchar_t* text, std::string* shown) { return xml::toAsciiText(text, shown); }

struct ValueType {
    const wchar_t* name;
    Show show;
};

// runValue and printTypes both work from this table, so a new type needs only a new row.
const ValueType valueTypes[] = {
    {L"int", showWhole<int, xml::parseInt>},
    {L"uint", showWhole<unsigned int, xml::parseUInt>},
    {L"uint64", showWhole<unsigned long long, xml::parseUInt64>},
    {L"float", showFloats<1, xml::parseFloat>},
    {L"bool", showBool},
    {L"vector2", showFloats<2, xml::parseVector2>},
    {L"vector3", showFloats<3, xml::parseVector3>},
    {L"quaternion", showFloats<4, xml::parseQuaternion>},
    {L"color", showFloats<3, xml::parseColor>},
    {L"ascii", showAscii},
};

int printTypes(const std::wstring& type) {
    std::fprintf(stderr, "unknown value type '%ls'; the types are:", type.c_str());
    for (const ValueType& valueType : valueTypes) {
        std::fprintf(stderr, " %ls", valueType.name);
    }
    std::fputs("\n", stderr);
    return 2;
}

}  // namespace

int runValue(const std::vector<std::wstring>& arguments) {
    const std::wstring& type = arguments[0];
    for (const ValueType& valueType : valueTypes) {
        // Compares the characters, not the pointers, and case matters.
        if (type != valueType.name) {
            continue;
        }
        std::string shown;
        if (!valueType.show(arguments[1].c_str(), &shown)) {
            std::puts("malformed");
            return 1;
        }
        std::printf("%s\n", shown.c_str());
        return 0;
    }
    return printTypes(type);
}
