/*
 * Checks getParentFolder against a table of paths with either separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Paths.h"

namespace {

struct ParentCase {
    const wchar_t* path;
    const wchar_t* parent;
};

TEST(ParentFolder, IsTheTextBeforeTheLastSeparator) {
    const ParentCase cases[] = {
        {L"C:\\x\\y.exe", L"C:\\x"},
        {L"C:/x/y.exe", L"C:/x"},
        {L"C:\\x/y\\", L"C:\\x/y"},
        {L"C:\\", L"C:"},
        {L"y.exe", L""},
        {L"", L""},
        {L"\\root", L""},
        {L"/root", L""},
        {L"\\\\server", L""},
        {L"\\\\server\\share", L"\\\\server"},
        {L"a\\\\b", L"a\\"},
    };
    for (const ParentCase& c : cases)
        EXPECT_EQ(getParentFolder(c.path), c.parent) << "path: " << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
