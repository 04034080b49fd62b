// Game.exe crashing inside the game module, as a player's game would: the crash reporter leaves
// its text report and minidump where the player's support can find them.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include "GameFolder.h"
#include "WatchedProcess.h"
#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "tests/crash/CrashFiles.h"

namespace fs = std::filesystem;

namespace {

std::wstring uniqueName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fromUtf8((std::string("Crash.") + test->name()).c_str());
}

fs::path userFolder(const GameFolder& game) {
    wchar_t documents[MAX_PATH];
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
    return fs::path(documents) / L"My Games" / game.product();
}

// Runs Game.exe to its crash; the system's own handling ends it with the exception's code. The
// images are without DWARF, so that the report names our code only from the program databases.
void crash(const GameFolder& game) {
    game.useImagesWithoutDwarf();
    WatchedProcess launcher(game.gameExe());
    EXPECT_TRUE(launcher.finish().empty());
    EXPECT_EQ(static_cast<DWORD>(launcher.exitCode()), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

void expectReportOfTheModulesCrash(const fs::path& folder, const GameFolder& game, const char* function) {
    const std::string report = readFileBytes(folder / L"exception.txt");
    const std::string module = toUtf8(combinePath(game.programFolder(), L"GameModule.dll"));
    for (const std::string& text :
         {std::string("\r\nException code: C0000005 ACCESS_VIOLATION\r\n"), " " + module + "\r\n",
          std::string("\r\ngame: "), std::string("\r\nRegisters:\r\n"), std::string("  crashWhen+"), std::string("  ") + function + "+",
          std::string("  runGame+"), std::string("  WinMain+"), std::string("Local Variables And Parameters\r\n"),
          std::string("Global Variables\r\n")})
        EXPECT_NE(report.find(text), std::string::npos) << text << "\nnot in:\n" << report;
    // The program databases answer for both images: the launcher's frame shows its variables,
    // a structure member by member (on i686 Wine's debugging library gives them no location).
#if defined(_M_X64) || defined(__x86_64__)
    expectInOrder(report, {"\r\ngame: PDB [L]\r\n", "Local Variables And Parameters\r\n",
                           "  runGame+", "\tParameter 'error'@8 = ",
                           "\tLocal 'objects'@", " CGameObjects\r\n\t\t library = ",
                           "\tLocal 'folders'@", "StartupFolders\r\n\t\t exeFolder\r\n",
                           "  WinMain+"});
#else
    expectInOrder(report, {"\r\ngame: PDB [L]\r\n", "Local Variables And Parameters\r\n",
                           "  runGame+", "\tParameter 'error'@4 (location unknown)\r\n",
                           "\tLocal 'objects'@", " (location unknown)\r\n",
                           "\tLocal 'folders'@", " (location unknown)\r\n", "  WinMain+"});
#endif
    EXPECT_NE(report.find("\r\ngamemodule: PDB [L]\r\n"), std::string::npos) << report;
    const DumpException dumped = readDumpException(folder / L"exception.dmp");
    EXPECT_TRUE(dumped.valid);
    EXPECT_EQ(dumped.code, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

TEST(CrashEndToEnd, ACrashInTheGameLeavesBothFilesInTheUserFolder) {
    GameFolder game(uniqueName());
    game.configureModule("run=crash\n");
    fs::remove_all(userFolder(game));
    crash(game);
    expectReportOfTheModulesCrash(userFolder(game), game, "moduleRun");
    EXPECT_FALSE(fs::exists(fs::path(game.programFolder()) / L"exception.txt"));
    EXPECT_FALSE(fs::exists(fs::path(game.programFolder()) / L"exception.dmp"));
    fs::remove_all(userFolder(game));
}

TEST(CrashEndToEnd, ACrashBeforeTheUserFolderIsKnownLeavesBothFilesNextToGameExe) {
    GameFolder game(uniqueName());
    game.configureModule("info=crash\n");
    fs::remove_all(userFolder(game));
    crash(game);
    expectReportOfTheModulesCrash(game.programFolder(), game, "factoryCreateApplicationInfo");
    EXPECT_FALSE(fs::exists(userFolder(game)));
}

} // namespace
