// What a replaced file keeps besides its contents. (Its creation time and access control list
// are ReplaceFileW's to keep; Wine stores no creation time that a program sets, so they are not
// tested here.)
#include "xml/ReplacementFile.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace {

bool replaceContents(const std::wstring& target) {
    xml::CReplacementFile file(target);
    return file.write("new contents") && file.commit();
}

TEST(ReplacementFileOnWindows, KeepsTheTargetsAttributes) {
    ScratchFolder folder;
    const std::wstring target = folder.path("settings.xml").wstring();
    writeFileBytes(target, "old");
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    ASSERT_TRUE(replaceContents(target));
    EXPECT_EQ("new contents", readFileBytes(target));
    const DWORD attributes = GetFileAttributesW(target.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
}

}  // namespace
