/*
 * Runs the text-to-value parsers over tables of texts, each paired with the value it must give or
 * with no value when the text is malformed. expectCases carries every table: it presets an out
 * value, calls the parser through a function pointer and compares both the result flag and the
 * value. Comparisons are exact, also for floats. The last tests look at single results, at the
 * color table behind the color names and at the conversion to ASCII.
 */
#include "xml/TypedValues.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "xml/ColorTable.h"

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
// Turns a color byte into a component from 0 to 1: 128 * perByte is about 0.50196.
constexpr float perByte = 1.0f / 255.0f;

// One text and the value it must give; no value: malformed.
template <class Value>
struct Case {
    const wchar_t* text;
    std::optional<Value> expected;
};

// The parsers write through a plain pointer. For a scalar that is its address; the overload below
// serves the arrays.
template <class Value>
Value* outOf(Value& value) {
    return &value;
}

// More specialised than the overload above, so it is chosen for std::array and gives the float*
// that the vector, quaternion and color parsers take.
template <std::size_t size>
float* outOf(std::array<float, size>& values) {
    return values.data();
}

// Runs each case with an out value preset to `untouched`, which a refused text must leave as is.
template <class Value, class Out>
void expectCases(bool (*parse)(const wchar_t*, Out*), const std::vector<Case<Value>>& cases,
                 const Value& untouched) {
    for (const Case<Value>& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // Except for bool, the preset is a value that no accepted case gives, so a parser that
        // returns true without writing fails as well.
        Value value = untouched;
        const bool ok = parse(c.text, outOf(value));
        EXPECT_EQ(c.expected.has_value(), ok);
        EXPECT_EQ(c.expected.value_or(untouched), value);
    }
}

using Floats2 = std::array<float, 2>;
using Floats3 = std::array<float, 3>;
using Floats4 = std::array<float, 4>;
const Floats3 untouched3 = {-7.0f, -7.0f, -7.0f};

TEST(TypedValues, BlankTailIsSpacesTabsAndCarriageReturnsOnly) {
    EXPECT_TRUE(xml::isBlankTail(L""));
    EXPECT_TRUE(xml::isBlankTail(L" \t\r \r"));
    // The newline marks the difference between head and tail: the number parsers skip it before
    // the number but refuse it after the last digit.
    EXPECT_FALSE(xml::isBlankTail(L" \n"));
    EXPECT_FALSE(xml::isBlankTail(L"\v"));
    EXPECT_FALSE(xml::isBlankTail(L"  x"));
}

TEST(TypedValues, IntAcceptsBlankTailAndClampsToTheNearerLimit) {
    // Text with no number at all, empty or blank, reads as 0, but a lone "-" is malformed. Out of
    // range is no error: 2147483648 is one too high and gives 2147483647, and -2147483649 is one
    // too low and gives the lowest int. That lowest value is written as -2147483647 - 1 because
    // 2147483648 does not fit an int before the minus applies. "0x10" fails because reading stops
    // after the 0 and "x10" is no blank tail. The literal after \x3000 is split, or the escape
    // would take in the digits 42.
    expectCases<int>(xml::parseInt,
                     {{L"42", 42},
                      {L" 42 \t", 42},
                      {L"\n\v\f 7", 7},  // any classic white space before the number
                      {L"+5", 5},
                      {L"-0", 0},
                      {L"", 0},
                      {L" \t", 0},
                      {L"2147483647", 2147483647},
                      {L"2147483648", 2147483647},
                      {L"-2147483648", -2147483647 - 1},
                      {L"-2147483649", -2147483647 - 1},
                      {L"99999999999999999999999", 2147483647},
                      {L"42\n", std::nullopt},
                      {L"4 2", std::nullopt},
                      {L"x", std::nullopt},
                      {L"-", std::nullopt},
                      {L"0x10", std::nullopt},
                      {L"\x3000"
                       L"42",
                       std::nullopt}},  // only the classic white space
                     -7);
}

// A minus sign negates modulo 2^32 when the digits fit 32 bits: -4294967295 gives 4294967296 -
// 4294967295 = 1. Digits beyond 32 bits saturate and the sign no longer matters, so -4294967296
// gives the same 4294967295 as its positive twin.
TEST(TypedValues, UIntWrapsNegativesAndSaturatesAtThirtyTwoBits) {
    // A 64-bit `long` would turn "4294967296" into 0 and "-4294967296" into 0: the result must
    // not depend on the runtime's width of long.
    expectCases<unsigned int>(xml::parseUInt,
                              {{L"-1", 4294967295u},
                               {L"4294967295", 4294967295u},
                               {L"4294967296", 4294967295u},
                               {L"-4294967295", 1u},
                               {L"-4294967296", 4294967295u},
                               {L" 7\r", 7u},
                               {L"", 0u},
                               {L"1.0", std::nullopt},
                               {L"a", std::nullopt}},
                              12345u);
}

// Digits run from 0 to 9 and then a to z in either case, so "zz" is 35 * 36 + 35 = 1295. "0x10" is
// 33 * 1296 + 1 * 36 + 0 = 42804. "3w5e11264sgsf" is exactly 2^64 - 1; the next number saturates
// to the same value. Negatives wrap, so -2 gives max - 1.
TEST(TypedValues, UInt64ReadsBaseThirtySix) {
    const unsigned long long max = std::numeric_limits<unsigned long long>::max();
    expectCases<unsigned long long>(xml::parseUInt64,
                                    {{L"10", 36ull},
                                     {L"zz", 1295ull},
                                     {L"Z", 35ull},
                                     {L"0x10", 42804ull},  // 'x' is the digit 33, no prefix
                                     {L"3w5e11264sgsf", max},
                                     {L"3w5e11264sgsg", max},
                                     {L"-1", max},
                                     {L"-2", max - 1},
                                     {L" 1 \t", 1ull},
                                     {L"", 0ull},
                                     {L"12.5", std::nullopt},
                                     {L"1_0", std::nullopt}},
                                    77ull);
}

// Too large gives infinity and too small gives 0; neither counts as malformed. The C library's
// strtod would also take inf, nan and the hexadecimal 0x10, which are refused here. A point needs
// a digit on at least one side: ".5" and "5." pass, "." does not.
TEST(TypedValues, FloatIsADecimalNumberRoundedToFloat) {
    expectCases<float>(xml::parseFloat,
                       {{L"1.5", 1.5f},
                        {L"", 0.0f},
                        {L" -2e3 \t", -2000.0f},
                        {L"\n.5", 0.5f},
                        {L"5.", 5.0f},
                        {L"0.1", 0.1f},
                        {L"1E+2", 100.0f},
                        {L"3.4028235e38", std::numeric_limits<float>::max()},
                        {L"1e39", infinity},  // in double range, beyond float
                        {L"-1e400", -infinity},
                        {L"1e-400", 0.0f},
                        {L"1e", std::nullopt},  // the 'e' stays and is no blank
                        {L"1e+", std::nullopt},
                        {L".", std::nullopt},
                        {L"1,5", std::nullopt},
                        {L"1.5\n", std::nullopt},
                        {L"inf", std::nullopt},
                        {L"nan", std::nullopt},
                        {L"0x10", std::nullopt}},
                       -7.0f);
}

// Stricter than the number parsers: empty text is malformed instead of giving a zero, and nothing
// may stand before the word. A blank tail is still allowed. "10" fails because the 0 after the 1
// is no blank, and "t" because a part of a word is not enough.
TEST(TypedValues, BoolTakesExactSpellingsWithoutLeadingSpace) {
    expectCases<bool>(xml::parseBool,
                      {{L"1", true},
                       {L"true", true},
                       {L"true \t\r", true},
                       {L"0", false},
                       {L"false", false},
                       {L"True", std::nullopt},
                       {L" 1", std::nullopt},
                       {L"yes", std::nullopt},
                       {L"", std::nullopt},
                       {L"truex", std::nullopt},
                       {L"10", std::nullopt},
                       {L"t", std::nullopt},
                       {L"false\n", std::nullopt}},
                      false);
}

TEST(TypedValues, VectorsNeedEveryComponentAndOnlyBlanksAfter) {
    const Floats2 untouched2 = {-7.0f, -7.0f};
    // White space, newlines included, may stand before each number and before the comma; after the
    // last number only a blank tail may follow. This differs from parseFloat at the upper end:
    // 1e39 is refused here but gives infinity there. A sign must touch its number, so "- 1,2"
    // fails.
    expectCases<Floats2>(xml::parseVector2,
                         {{L"1,2", Floats2{1, 2}},
                          {L"\n 1 ,\n2 \r", Floats2{1, 2}},
                          {L"+.5,-.5e1", Floats2{0.5f, -5}},
                          {L"1.e1,0", Floats2{10, 0}},
                          {L"1e-50,0", Floats2{0, 0}},  // underflow reads as zero
                          {L"1, 2, 3", std::nullopt},
                          {L"1", std::nullopt},
                          {L"1,", std::nullopt},
                          {L"1 2", std::nullopt},
                          {L"1;2", std::nullopt},
                          {L"1,2\n", std::nullopt},
                          {L"1e,2", std::nullopt},  // a stream takes the 'e' and then fails
                          {L"1e39,0", std::nullopt},
                          {L"- 1,2", std::nullopt},
                          {L"1,2,", std::nullopt}},
                         untouched2);
    // The number of components is exact: both two and four are refused for a vector of three.
    expectCases<Floats3>(
        xml::parseVector3,
        {{L" 1.5 ,2, 3e1 ", Floats3{1.5f, 2, 30}}, {L"1,2", std::nullopt}, {L"1,2,3,4", std::nullopt}},
        untouched3);
}

// Each component is divided by the length: 0,-4,3,0 has length sqrt(16 + 9) = 5 and gives -0.8 and
// 0.6. The large case has length 5 * 2^100, but its squares are above 2^200, far past the float
// limit near 2^128, so squaring in float would give infinity. A length of 0 cannot be divided by,
// and such text is refused.
TEST(TypedValues, QuaternionIsNormalised) {
    const Floats4 untouched4 = {-7.0f, -7.0f, -7.0f, -7.0f};
    expectCases<Floats4>(xml::parseQuaternion,
                         {{L"0, 0, 0, 2", Floats4{0, 0, 0, 1}},
                          {L"0,-4,3,0", Floats4{0, -0.8f, 0.6f, 0}},
                          // Squares beyond the float range still give a unit quaternion.
                          // (3 and 4 times 2^100.)
                          {L"3802951800684688204490109616128,0,0,"
                           L"5070602400912917605986812821504",
                           Floats4{0.6f, 0, 0, 0.8f}},
                          {L"0,0,0,0", std::nullopt},  // no direction to keep
                          {L"1,2,3", std::nullopt}},
                         untouched4);
}

TEST(TypedValues, ColorFromNumbersHexOrName) {
    const float half = 128 * perByte;
    // After "#" come hexadecimal digits with an optional 0x, read as one number whose low 24 bits
    // are red, green and blue. "#0x80" is 128 and so only blue, "#80ff0000" loses its top byte and
    // leaves ff0000, and a bare "#" reads as 0, black. Three plain numbers are taken as they are,
    // so 255 stays 255. Starts such as ".5" and "-1" are refused here although the vector parser
    // takes a leading point or sign. Names match in exact case and as a whole, and unlike for
    // numbers, empty text is malformed.
    expectCases<Floats3>(xml::parseColor,
                         {{L"red", Floats3{1, 0, 0}},
                          {L"#00ff00", Floats3{0, 1, 0}},
                          {L"#", Floats3{0, 0, 0}},
                          {L"#808080", Floats3{half, half, half}},
                          {L"#0x80", Floats3{0, 0, half}},
                          {L"#80ff0000", Floats3{1, 0, 0}},  // bits above 24 are ignored
                          // Saturates at 32 bits like the target's strtoul: white, not blue.
                          {L"#1000000ff", Floats3{1, 1, 1}},
                          {L"\n tan \r", Floats3{210 * perByte, 180 * perByte, 140 * perByte}},
                          {L"0.5, 0.5, 0.5", Floats3{0.5f, 0.5f, 0.5f}},
                          {L"255, 0, 0", Floats3{255, 0, 0}},
                          {L"Red", std::nullopt},
                          {L"red, green", std::nullopt},
                          {L"dark blue", std::nullopt},
                          {L"tan\n", std::nullopt},
                          {L"#12345g", std::nullopt},
                          {L"#0x", std::nullopt},
                          {L"grey", std::nullopt},
                          {L"-1,2,3", std::nullopt},
                          {L".5,1,1", std::nullopt},
                          {L"", std::nullopt},
                          {L"  ", std::nullopt},
                          {L"1,2", std::nullopt}},
                         untouched3);
}

// Full intensity must be 1.0f itself, not a neighbour such as 0.99999994f. The middle byte 0x80 is
// 128, and 128 / 255 rounds to 0.50196081f.
TEST(TypedValues, ColorBytesScaleToExactlyOne) {
    float rgb[3];
    ASSERT_TRUE(xml::parseColor(L"#ff8000", rgb));
    EXPECT_EQ(1.0f, rgb[0]);
    EXPECT_EQ(0.50196081f, rgb[1]);
    EXPECT_EQ(0.0f, rgb[2]);
}

TEST(TypedValues, ColorTableHoldsTheGraySpellingsOnly) {
    EXPECT_EQ(140u, xml::colorTable.size());
    EXPECT_EQ(0xFFF0F8FFu, xml::colorTable.at("aliceblue"));
    // Entries hold one byte each for red, green and blue below a top byte of ff: d2, b4 and 8c are
    // the 210, 180 and 140 that the color test expects for "tan".
    EXPECT_EQ(0xFFD2B48Cu, xml::colorTable.at("tan"));
    EXPECT_EQ(0xFFD3D3D3u, xml::colorTable.at("lightgrey"));
    EXPECT_EQ(0xFF2F4F4Fu, xml::colorTable.at("darkslategray"));
    // "lightgrey" is in the table and "lightgray" is not; the other spellings with an e listed
    // here are absent too.
    for (const char* absent :
         {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray", "lightslategrey", "slategrey"}) {
        EXPECT_EQ(0u, xml::colorTable.count(absent)) << absent;
    }
    for (const auto& entry : xml::colorTable) {
        EXPECT_EQ(0xFF000000u, entry.second & 0xFF000000u) << entry.first;
    }
}

TEST(TypedValues, AsciiTextRefusesCharactersOutsideOneTo126) {
    std::string out = "old";
    EXPECT_TRUE(xml::toAsciiText(L"Hello, world ~!", &out));
    EXPECT_EQ("Hello, world ~!", out);

    // These sit just past the limits: 0x7f is 127, one above the accepted "~" (126), and the inner
    // zero is one below 1. The wstring carries its length, so that zero is seen as a character and
    // refused.
    for (const std::wstring& refused :
         {std::wstring(L"caf\x00e9"), std::wstring(L"del\x007f"), std::wstring(L"a\0b", 3)}) {
        SCOPED_TRACE(testing::PrintToString(refused));
        // Reset for each text, or a write made by an earlier round could not be told from one made
        // by this round.
        out = "old";
        EXPECT_FALSE(xml::toAsciiText(refused, &out));
        EXPECT_EQ("old", out);
    }
    // The zero-terminated form ends at the zero.
    const wchar_t withZero[] = L"a\0b";
    EXPECT_TRUE(xml::toAsciiText(withZero, &out));
    EXPECT_EQ("a", out);
    EXPECT_FALSE(xml::toAsciiText(L"\x00e9", &out));
}

}  // namespace
