// A player's crash, as the game team receives it: the game folder of the player's archive without
// its program databases, a game module of another team that ships none and fails inside `run`,
// and the minidump that Game.exe leaves. The dump is kept for the tests that read it back with
// the symbols archive (stackwalk_test.py).
#include <filesystem>
#include <string>

#include <windows.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "support/GameFolder.h"
#include "support/WatchedProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTestPrograms = getModuleFolder();
// The player's archive as the fixture unpacked it (tests/archives/unpack-archives.sh).
const fs::path kPlayersGame =
    kTestPrograms.parent_path() / "archives-test" / ("game-" GAME_VERSION "-" GAME_TARGET);
// Where the tests that read the dump back find it.
const fs::path kKeptDump = kTestPrograms.parent_path() / "stackwalk-test" / "exception.dmp";

// The files of `from` in `into`, but for program databases.
void copyWithoutDatabases(const fs::path& from, const fs::path& into) {
    for (const fs::directory_entry& file : fs::directory_iterator(from)) {
        const fs::path copy = into / file.path().filename();
        // Removed first: overwriting copies fail on this platform's file system library.
        fs::remove(copy);
        if (file.path().extension() != ".pdb")
            fs::copy_file(file.path(), copy);
    }
}

TEST(PlayersCrash, GameWithoutDatabasesCrashingInTheModuleLeavesItsMinidump) {
    GameFolder game(currentTestName());
    // The programs as players get them; the data stay the test module's own.
    copyWithoutDatabases(kPlayersGame / "bin" / GAME_TARGET, game.programFolder());
    // The module's team ships its library as the test module's DWARF-free copy, without its
    // database: only a store of that team's can name its code.
    game.useLibrary((kTestPrograms / "dwarf-free" / "TestGameModule.dll").wstring(), L"GameModule.dll");
    game.configureModule("run=crash\n");
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(game.root()))
        ASSERT_NE(file.path().extension(), ".pdb") << file.path();
    const fs::path userFolder = game.userFolder();
    fs::remove_all(userFolder);

    WatchedProcess launcher(game.gameExe());
    EXPECT_THAT(launcher.finish(), ::testing::IsEmpty());
    EXPECT_EQ(static_cast<DWORD>(launcher.exitCode()), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));

    ASSERT_TRUE(fs::exists(userFolder / "exception.dmp"));
    fs::create_directories(kKeptDump.parent_path());
    fs::remove(kKeptDump);
    fs::copy_file(userFolder / "exception.dmp", kKeptDump);
    fs::remove_all(userFolder);
}

}  // namespace
