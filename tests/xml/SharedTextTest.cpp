/*
 * Checks how CSharedText shares its text, seen through the chars pointer, the length and the use
 * count. Equal pointers show that two objects hold one record, and the count tells how many
 * holders it has. Inner scopes end some holders early, so that a test can look at the record after
 * they are gone.
 */
#include <gtest/gtest.h>

#include <utility>

#include "xml/SharedText.h"

namespace {

using detail::CSharedText;

TEST(SharedText, CopiesShareOneRecordUntilTheLastHolderGoes) {
    CSharedText original(L"Width");
    EXPECT_EQ(original.useCount(), 1u);
    {
        const CSharedText copy(original);
        EXPECT_EQ(copy.chars(), original.chars());
        EXPECT_EQ(original.useCount(), 2u);
        CSharedText assigned(L"other");
        assigned = copy;
        EXPECT_EQ(assigned.chars(), original.chars());
        EXPECT_EQ(original.useCount(), 3u);
        // Self-assignment through a reference: a holder wrongly gained or lost would show here as
        // 4 or 2.
        const CSharedText& same = assigned;
        assigned = same;
        EXPECT_EQ(original.useCount(), 3u);
    }
    EXPECT_EQ(original.useCount(), 1u);
    EXPECT_STREQ(original.chars(), L"Width");
    EXPECT_EQ(original.length(), 5u);
}

TEST(SharedText, MovingHandsTheRecordOverWithoutCounting) {
    CSharedText original(L"Width");
    const wchar_t* chars = original.chars();
    {
        const CSharedText moved(std::move(original));
        EXPECT_EQ(moved.chars(), chars);
        EXPECT_EQ(moved.useCount(), 1u);
        EXPECT_STREQ(original.chars(), L"");
        EXPECT_EQ(original.length(), 0u);
        const CSharedText copy(moved);
        EXPECT_EQ(moved.useCount(), 2u);
    }
    // The emptied text can still be used and destroyed like any empty text.
    EXPECT_EQ(original.chars(), CSharedText().chars());
}

TEST(SharedText, EveryEmptyTextIsTheOneStaticRecord) {
    const CSharedText none;
    const CSharedText fromEmpty{std::wstring()};
    EXPECT_EQ(none.chars(), fromEmpty.chars());
    EXPECT_STREQ(none.chars(), L"");
    EXPECT_EQ(none.length(), 0u);
    {
        const CSharedText copy(none);
        EXPECT_EQ(copy.chars(), none.chars());
    }
    // The static record does not count its holders: two empty texts are alive here and it still
    // reads 1.
    EXPECT_EQ(none.useCount(), 1u);
}

TEST(SharedText, KeepsZeroCharactersAndLength) {
    // The explicit length 3 keeps the inner zero; building from the bare literal would stop after
    // "a".
    const CSharedText text(std::wstring(L"a\0b", 3));
    EXPECT_EQ(text.length(), 3u);
    EXPECT_EQ(std::wstring(text.chars(), 3), std::wstring(L"a\0b", 3));
    EXPECT_EQ(text.chars()[3], L'\0');
}

}  // namespace
