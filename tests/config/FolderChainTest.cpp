/*
 * Checks createFolderChain() on real folders below a scratch folder: which folders exist
 * afterwards, and what it reports when a file blocks the way.
 */
#include "config/FolderChain.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <windows.h>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderChain, CreatesEveryMissingFolderOnTheWay) {
    ScratchFolder scratch;
    const fs::path deep = scratch.path("a") / "b" / "c";
    EXPECT_TRUE(createFolderChain(deep.wstring()));
    EXPECT_TRUE(fs::is_directory(deep));
}

TEST(FolderChain, ExistingFoldersAndMixedSeparatorsAreFine) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path("a") / "b");
    // Doubled, forward and trailing separators in one path; a and b are there already, so only c
    // is new.
    EXPECT_TRUE(createFolderChain(scratch.path("a").wstring() + L"//b/c\\"));
    EXPECT_TRUE(fs::is_directory(scratch.path("a") / "b" / "c"));
}

TEST(FolderChain, RelativeFoldersStartFromTheCurrentOne) {
    ScratchFolder scratch;
    const fs::path before = fs::current_path();
    fs::current_path(scratch.path(""));
    const bool made = createFolderChain(L"x\\..\\y\\z");
    // Restored before the checks: the current folder belongs to the whole process, and Windows
    // does not delete one in use.
    fs::current_path(before);
    EXPECT_TRUE(made);
    EXPECT_TRUE(fs::is_directory(scratch.path("y") / "z"));
    // The ".." after x cancels it, so no such folder may be left behind.
    EXPECT_FALSE(fs::exists(scratch.path("x")));
}

TEST(FolderChain, AFileInTheWayStopsTheWalk) {
    ScratchFolder scratch;
    writeFileBytes(scratch.path("file"), "x");
    EXPECT_FALSE(createFolderChain((scratch.path("file") / "below" / "deeper").wstring()));
    EXPECT_FALSE(fs::exists(scratch.path("file") / "below"));
    // The file is where the last folder would be: no folder exists afterwards either.
    SetLastError(0);
    EXPECT_FALSE(createFolderChain(scratch.path("file").wstring()));
    // The last error was cleared just before, so this code comes from the call itself.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
}

}  // namespace
