#include <gtest/gtest.h>

#include <string>

#include "xml/view/DocumentArena.h"
#include "xml/view/NameTable.h"
#include "xml/view/ViewText.h"

namespace {

using xml::view::CDocumentArena;
using xml::view::CNameTable;
using xml::view::CViewText;

TEST(ViewText, EveryEmptyTextIsTheOneStaticRecord) {
    CDocumentArena arena;
    const CViewText none;
    const CViewText fromEmpty(arena, L"");
    EXPECT_TRUE(none.sameRecord(fromEmpty));
    EXPECT_STREQ(none.chars(), L"");
    EXPECT_EQ(none.length(), 0u);
}

TEST(ViewText, KeepsZeroCharactersAndLength) {
    CDocumentArena arena;
    const CViewText text(arena, std::wstring_view(L"a\0b", 3));
    EXPECT_EQ(text.length(), 3u);
    EXPECT_EQ(std::wstring(text.chars(), 3), std::wstring(L"a\0b", 3));
    EXPECT_EQ(text.chars()[3], L'\0');
}

TEST(ViewText, RecordsOfAllSizesStayIntactAcrossBlocks) {
    CDocumentArena arena;
    std::vector<std::pair<std::wstring, CViewText>> made;
    // Up to far beyond the largest block, so that texts land in fresh, grown and lone blocks.
    for (std::size_t size = 1; size < (3u << 20) / sizeof(wchar_t); size = size * 3 + 1) {
        const std::wstring text(size, static_cast<wchar_t>(L'a' + made.size() % 26));
        made.emplace_back(text, CViewText(arena, text));
        made.emplace_back(L"x", CViewText(arena, L"x"));
    }
    for (const auto& [text, record] : made)
        EXPECT_EQ(record.view(), text);
}

TEST(NameTable, OneRecordPerDistinctName) {
    CDocumentArena arena;
    CNameTable names(arena);
    std::vector<CViewText> first;
    // Enough names that the table grows several times on the way.
    for (int i = 0; i < 1000; ++i)
        first.push_back(names.intern("name" + std::to_string(i)));
    for (int i = 0; i < 1000; ++i) {
        const CViewText again = names.intern("name" + std::to_string(i));
        EXPECT_TRUE(again.sameRecord(first[static_cast<std::size_t>(i)]));
        EXPECT_EQ(again.view(), L"name" + std::to_wstring(i));
    }
    EXPECT_FALSE(names.intern("Name0").sameRecord(first[0]));
}

// Names are told apart by their first and last bytes and their length up to sixteen bytes, and
// by all their characters beyond: pairs that differ in one byte, for every length class.
TEST(NameTable, NamesDifferingInOneByteStayApart) {
    // The pairs side by side.
    // clang-format off
    const std::vector<std::string> names = {
        "a", "b", "ab", "ba", "aXa", "aYa", "abcd", "abce", "abXde", "abYde", "abcdefX", "abcdefY",
        "abcdefgh", "abcdefgX", "abcdXfgh", "abcdYfgh", "abcdefghXjklmnop", "abcdefghYjklmnop",
        "abcdefghXjklmnopq", "abcdefghYjklmnopq", "the_long:name_of_an_attribute_X",
        "the_long:name_of_an_attribute_Y"};
    // clang-format on
    CDocumentArena arena;
    CNameTable table(arena);
    std::vector<CViewText> made;
    for (const std::string& name : names)
        made.push_back(table.intern(name));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(made[i].view(), std::wstring(names[i].begin(), names[i].end()));
        EXPECT_TRUE(table.intern(names[i]).sameRecord(made[i])) << names[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(made[i].sameRecord(made[j])) << names[i] << " and " << names[j];
    }
}

}  // namespace
