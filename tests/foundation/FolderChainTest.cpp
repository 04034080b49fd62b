/*
 * Checks that createFolderChain makes each missing folder of a path, and that createFileFolders
 * does so for the folders above a file without making the file. The tests work on real folders
 * inside a scratch folder, and the relative cases switch the current folder for the length of one
 * call.
 */
#include "foundation/FolderChain.h"

#include <filesystem>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// What `make` returns with `folder` as the current folder.
template <class Make>
bool madeIn(const fs::path& folder, Make make) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const bool made = make();
    // The current folder belongs to the whole process and Windows does not remove a folder while
    // it is in use as one, so it is switched back before the scratch folder goes.
    fs::current_path(before);
    return made;
}

TEST(FolderChain, CreatesEveryMissingFolderOnTheWay) {
    ScratchFolder scratch;
    const fs::path deep = scratch.path("a") / "b" / "c";
    EXPECT_TRUE(createFolderChain(deep.wstring()));
    EXPECT_TRUE(fs::is_directory(deep));
}

TEST(FolderChain, ExistingFoldersAndMixedSeparatorsAreFine) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path("a") / "b");
    // Doubled, mixed and closing separators leave empty parts, which must not count as folders.
    EXPECT_TRUE(createFolderChain(scratch.path("a").wstring() + L"//b/c\\"));
    EXPECT_TRUE(fs::is_directory(scratch.path("a") / "b" / "c"));
}

TEST(FolderChain, RelativeFoldersStartFromTheCurrentOne) {
    ScratchFolder scratch;
    EXPECT_TRUE(madeIn(scratch.path(""), [] { return createFolderChain(L"x\\..\\y\\z"); }));
    EXPECT_TRUE(fs::is_directory(scratch.path("y") / "z"));
    // The two dots cancel x before any folder is made.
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
    // The last error was 0 before the call, so this code comes from the call itself.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
}

TEST(FolderChain, AFilesFoldersAreMadeUpToItsName) {
    ScratchFolder scratch;
    const fs::path file = scratch.path("a") / "b" / "report.txt";
    EXPECT_TRUE(createFileFolders(file.wstring().c_str()));
    EXPECT_TRUE(fs::is_directory(scratch.path("a") / "b"));
    EXPECT_FALSE(fs::exists(file));
    // Relative to the current folder, with forward separators.
    EXPECT_TRUE(madeIn(scratch.path(""), [] { return createFileFolders(L"c/d/report.txt"); }));
    EXPECT_TRUE(fs::is_directory(scratch.path("c") / "d"));
    // A single name of 300 letters is longer than Windows allows, so the call fails.
    EXPECT_FALSE(createFileFolders((L"C:\\" + std::wstring(300, L'x') + L"\\f").c_str()));
}

}  // namespace
