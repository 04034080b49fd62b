/*
 * Checks toUtf8 and fromUtf8 on characters of one to four bytes, and that malformed text raises
 * the utf8 library's exceptions and is not silently replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include <utf8.h>

#include "foundation/Utf8.h"

namespace {

// Takes bare code units, so that half a surrogate pair can be placed on its own.
std::wstring units(std::initializer_list<unsigned> codeUnits) {
    std::wstring text;
    for (unsigned unit : codeUnits)
        text += static_cast<wchar_t>(unit);
    return text;
}

TEST(Utf8, RoundTripsAcrossTheByteLengths) {
    const std::wstring text = units({'A', 0xE9, 0x416, 0x20AC, 0xD83D, 0xDE00});
    const std::string bytes = toUtf8(text);
    EXPECT_EQ(bytes, "A\xc3\xa9\xd0\x96\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(fromUtf8(bytes.c_str()), text);
}

TEST(Utf8, FourByteSequenceBecomesASurrogatePair) {
    EXPECT_EQ(fromUtf8("\xf0\x9f\x98\x80"), units({0xD83D, 0xDE00}));
}

TEST(Utf8, EmptyTextStaysEmpty) {
    EXPECT_EQ(toUtf8(std::wstring()), "");
    EXPECT_EQ(fromUtf8(""), L"");
}

TEST(Utf8, MalformedInputRaisesTheLibraryErrors) {
    EXPECT_THROW(toUtf8(units({'a', 0xDC00})), utf8::invalid_utf16);
    EXPECT_THROW(toUtf8(units({0xD800, 'b'})), utf8::invalid_utf16);
    EXPECT_THROW(fromUtf8("a\xff"), utf8::invalid_utf8);
    // Two bytes of a three-byte character: the text ends too early.
    EXPECT_THROW(fromUtf8("\xe2\x82"), utf8::not_enough_room);
    // The bytes have a regular three-byte shape but encode 0xD800, a surrogate.
    EXPECT_THROW(fromUtf8("\xed\xa0\x80"), utf8::invalid_code_point);
}

}  // namespace
