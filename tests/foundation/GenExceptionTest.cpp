/*
 * Checks that gen_exception keeps a narrow message byte for byte, even when it is not valid UTF-8,
 * stores a wide one as UTF-8 and lets a failed conversion's own exception out.
 */
#include <gtest/gtest.h>

#include <string>

#include <utf8.h>

#include "foundation/GenException.h"

namespace {

TEST(GenException, NarrowMessageIsKeptUnchanged) {
    const gen_exception error(std::string("bad \xff thing"));
    EXPECT_STREQ(error.what(), "bad \xff thing");
    const std::exception& asStd = error;
    EXPECT_STREQ(asStd.what(), "bad \xff thing");
}

TEST(GenException, WideMessageIsStoredAsUtf8) {
    EXPECT_STREQ(gen_exception(std::wstring(L"\u00e9")).what(), "\xc3\xa9");
}

TEST(GenException, LoneSurrogateRaisesTheConversionError) {
    EXPECT_THROW(gen_exception(std::wstring(1, wchar_t(0xD800))), utf8::invalid_utf16);
}

}  // namespace
