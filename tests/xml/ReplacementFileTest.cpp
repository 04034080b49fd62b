/*
 * Checks that new contents are collected in a temporary file beside the target and take its place
 * only at commit. The tests write through the object, then commit it or let it go, and compare the
 * target's bytes and the folder listing, where a leftover would show. If opening fails, write and
 * commit must return false too.
 */
#include "xml/ReplacementFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace {

const std::string oldContents = "old\r\ncontents";

TEST(ReplacementFile, CommitPutsTheNewBytesInPlaceAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    const auto target = folder.path("settings.xml");
    writeFileBytes(target, oldContents);

    xml::CReplacementFile file(target.wstring());
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(file.write("new\n"));
    // Six bytes with a zero in front: a write that measured the text up to its first zero would
    // add nothing.
    EXPECT_TRUE(file.write(std::string("\0bytes", 6)));
    EXPECT_EQ(oldContents, readFileBytes(target));  // nothing replaced before commit
    EXPECT_TRUE(file.commit());

    // Four bytes from the first write and six from the second; the lone \n must not have become
    // \r\n.
    EXPECT_EQ(std::string("new\n\0bytes", 10), readFileBytes(target));
    EXPECT_EQ("settings.xml;", folder.listing());
}

TEST(ReplacementFile, CreatesAMissingTarget) {
    ScratchFolder folder;
    const auto target = folder.path("new.xml");
    xml::CReplacementFile file(target.wstring());
    ASSERT_TRUE(file.write("x"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ("x", readFileBytes(target));
    EXPECT_EQ("new.xml;", folder.listing());
}

TEST(ReplacementFile, AnAbandonedFileLeavesTheTargetAsItWas) {
    ScratchFolder folder;
    const auto target = folder.path("settings.xml");
    writeFileBytes(target, oldContents);
    {
        // The inner block destroys the object without a commit, so the checks below see what its
        // destructor leaves behind.
        xml::CReplacementFile file(target.wstring());
        ASSERT_TRUE(file.write("half a docu"));
    }
    EXPECT_EQ(oldContents, readFileBytes(target));
    EXPECT_EQ("settings.xml;", folder.listing());
}

// A save killed part-way leaves its temporary file behind; the next save of the same file
// takes it over, so such files never pile up.
TEST(ReplacementFile, TheLeftoverOfAKilledSaveGoesWithTheNextSave) {
    ScratchFolder folder;
    const auto target = folder.path("settings.xml");
    writeFileBytes(target, oldContents);
    const std::wstring leftover = xml::CReplacementFile::temporaryPath(target.wstring());
    // Longer than the new contents on purpose: if the leftover were opened without being cut to
    // zero length, its tail would follow "new" in the target.
    writeFileBytes(leftover, "half a document that is longer than the new one");
    EXPECT_EQ("settings.xml;settings.xml.saving;", folder.listing());

    xml::CReplacementFile file(target.wstring());
    ASSERT_TRUE(file.write("new"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ("new", readFileBytes(target));
    EXPECT_EQ("settings.xml;", folder.listing());
}

TEST(ReplacementFile, AMissingFolderOpensNothing) {
    ScratchFolder folder;
    xml::CReplacementFile file(folder.path("missing").append("settings.xml").wstring());
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    // The empty listing shows that the missing folder was not created on the way.
    EXPECT_EQ("", folder.listing());
}

TEST(ReplacementFile, AReadOnlyTargetIsNotReplaced) {
    ScratchFolder folder;
    const auto target = folder.path("settings.xml");
    writeFileBytes(target, oldContents);
    // Taking away all three write permissions makes the file read-only. The refusal must come at
    // opening, before contents are accepted, and not only at commit.
    std::filesystem::permissions(target,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);

    xml::CReplacementFile file(target.wstring());
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("new"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(oldContents, readFileBytes(target));
    EXPECT_EQ("settings.xml;", folder.listing());
}

}  // namespace
