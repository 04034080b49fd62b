/*
 * Pins two functions on wide paths: normalisePath against a table of inputs and results, and
 * splitPath on both kinds of slash and on empty parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/view/DocumentPath.h"

namespace {

TEST(DocumentPath, NormaliseFoldsParentPartsAndJoinsWithSlashes) {
    // A '..' removes the named part before it and stays when none is left: x/../../y loses x, then
    // keeps one '..'.
    const struct {
        const wchar_t* path;
        const wchar_t* normalised;
    } cases[] = {
        {L"C:\\game\\bin\\..\\data\\x.xml", L"C:/game/data/x.xml"},
        {L"../../x.xml", L"../../x.xml"},
        {L"x/../../y", L"../y"},
        {L"a/./b", L"a/./b"},
        {L"/a/b", L"a/b"},
        {L"\\\\server\\share\\f.xml", L"server/share/f.xml"},
        {L"a//b\\\\c/", L"a/b/c"},
        {L"a/..", L""},
        {L"", L""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(normalisePath(each.path), each.normalised)
            << testing::PrintToString(std::wstring(each.path));
}

TEST(DocumentPath, SplitDropsEmptyParts) {
    EXPECT_EQ(splitPath(L"/A//B/"), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(splitPath(L"A\\B"), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(splitPath(L"//").empty());
}

}  // namespace
