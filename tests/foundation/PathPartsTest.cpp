/*
 * Checks the split of a path into parent folder and file name, on wide strings and through the
 * functions that take 8-bit text with a length.
 */
#include "foundation/PathParts.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct PartsCase {
    const wchar_t* path;
    const wchar_t* parent;
    const wchar_t* name;
};

TEST(PathParts, FolderAndNameSplitAtTheLastSeparator) {
    const PartsCase cases[] = {
        {L"C:\\x\\y.exe", L"C:\\x", L"y.exe"},
        {L"C:/x/y.exe", L"C:/x", L"y.exe"},
        {L"C:\\x/y\\", L"C:\\x/y", L""},
        {L"C:\\", L"C:", L""},
        {L"C:y.exe", L"", L"C:y.exe"},
        {L"y.exe", L"", L"y.exe"},
        {L"", L"", L""},
        {L"\\root", L"", L"root"},
        {L"/root", L"", L"root"},
        {L"\\\\server", L"", L"server"},
        {L"\\\\server\\share", L"\\\\server", L"share"},
        {L"a\\\\b", L"a\\", L"b"},
    };
    for (const PartsCase& c : cases) {
        const std::wstring path = c.path;
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(getParentFolder(path), c.parent);
        EXPECT_EQ(getFileName(path), c.name);
        // The heap-free form on 8-bit text, as the crash reporter calls it.
        const std::string narrow(path.begin(), path.end());
        // The paths are plain ASCII, so the copy to narrow text keeps their lengths.
        EXPECT_EQ(parentFolderLength(narrow.c_str(), narrow.size()), std::wstring(c.parent).size());
    }
}

TEST(PathParts, OnlyTheGivenLengthCounts) {
    const char path[] = "C:\\x\\y.exe\\more";
    // The first 10 characters are C:\x\y.exe, with the last separator at index 4: the parent has 4
    // characters and the name starts at 5. The separator before more lies outside that length.
    EXPECT_EQ(parentFolderLength(path, 10), 4u);
    EXPECT_EQ(fileNameStart(path, 10), 5u);
}

}  // namespace
