/*
 * Checks how paths are joined, made absolute and derived from the running executable. A result
 * over the length limit shows up in two ways: combinePath returns an empty string, while
 * getFullPath throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <windows.h>

#include "foundation/PathParts.h"
#include "foundation/Paths.h"

namespace {

TEST(Paths, CombineDropsLeadingSeparatorsOfThePart) {
    EXPECT_EQ(combinePath(L"C:\\a", L"/b"), L"C:\\a\\b");
    EXPECT_EQ(combinePath(L"C:\\a", L"\\/\\b\\c.xml"), L"C:\\a\\b\\c.xml");
    EXPECT_EQ(combinePath(L"C:\\a\\", L"b"), L"C:\\a\\b");
    // Joining also resolves the dots, so b disappears from the result.
    EXPECT_EQ(combinePath(L"C:\\a\\b", L"..\\c"), L"C:\\a\\c");
}

TEST(Paths, CombineTooLongGivesEmpty) { EXPECT_EQ(combinePath(L"C:\\a", std::wstring(300, L'x')), L""); }

TEST(Paths, ModuleFolderIsTheExecutablesFolder) {
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::wstring folder = getModuleFolder();
    EXPECT_EQ(folder, getParentFolder(std::wstring(name, length)));
    EXPECT_EQ(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
}

TEST(Paths, FullPathResolvesAgainstTheCurrentFolder) {
    wchar_t current[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, current), 0u);
    // No folder named data is set up here; the two dots simply cancel it.
    EXPECT_EQ(getFullPath(L"data\\..\\x.xml"), combinePath(current, L"x.xml"));
    EXPECT_EQ(getFullPath(L"C:\\a\\.\\b"), L"C:\\a\\b");
}

TEST(Paths, FullPathThatDoesNotFitIsTooLong) {
    try {
        getFullPath(L"C:\\" + std::wstring(270, L'x'));
        // Reached only if getFullPath returns; without it a missing exception would let the test
        // pass.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "path is too long");
    }
}

}  // namespace
