// Game.exe crashing inside the game module, as a player's game would: the crash reporter leaves
// its text report and minidump where the player's support can find them.
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "support/CrashFiles.h"
#include "support/GameFolder.h"
#include "support/WatchedProcess.h"

namespace fs = std::filesystem;

namespace {

std::wstring uniqueName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fromUtf8((std::string("Crash.") + test->name()).c_str());
}

// Runs Game.exe to its crash, which ends it with the exception's code and no message box (a
// process that hangs fails the test). The images are without DWARF, so that the report names
// our code only from the program databases.
void crash(const GameFolder& game, DWORD code = EXCEPTION_ACCESS_VIOLATION) {
    game.useImagesWithoutDwarf();
    WatchedProcess launcher(game.gameExe());
    EXPECT_TRUE(launcher.finish().empty());
    EXPECT_EQ(static_cast<DWORD>(launcher.exitCode()), code);
}

void expectReportOfTheModulesCrash(const fs::path& folder, const GameFolder& game, const char* function) {
    const std::string report = readFileBytes(folder / L"exception.txt");
    const std::string module = toUtf8(combinePath(game.programFolder(), L"GameModule.dll"));
    for (const std::string& text :
         {std::string("\r\nException code: C0000005 ACCESS_VIOLATION\r\n"), " " + module + "\r\n",
          std::string("\r\ngame: "), std::string("\r\nRegisters:\r\n"), std::string("  crashWhen+"),
          std::string("  ") + function + "+", std::string("  runGame+"), std::string("  WinMain+"),
          std::string("Local Variables And Parameters\r\n"), std::string("Global Variables\r\n")})
        EXPECT_NE(report.find(text), std::string::npos) << text << "\nnot in:\n" << report;
        // The program databases answer for both images: the launcher's frame shows its variables,
        // a structure member by member (on i686 Wine's debugging library gives them no location).
#if defined(_M_X64) || defined(__x86_64__)
    expectInOrder(report, {"\r\ngame: PDB [L]\r\n", "Local Variables And Parameters\r\n", "  runGame+",
                           "\tParameter 'error'@8 = ", "\tLocal 'objects'@",
                           " CGameObjects\r\n\t\t library = ", "\tLocal 'folders'@",
                           "StartupFolders\r\n\t\t exeFolder\r\n", "  WinMain+"});
#else
    expectInOrder(report,
                  {"\r\ngame: PDB [L]\r\n", "Local Variables And Parameters\r\n", "  runGame+",
                   "\tParameter 'error'@4 (location unknown)\r\n", "\tLocal 'objects'@",
                   " (location unknown)\r\n", "\tLocal 'folders'@", " (location unknown)\r\n", "  WinMain+"});
#endif
    EXPECT_NE(report.find("\r\ngamemodule: PDB [L]\r\n"), std::string::npos) << report;
    const DumpException dumped = readDumpException(folder / L"exception.dmp");
    EXPECT_TRUE(dumped.valid);
    EXPECT_EQ(dumped.code, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
}

TEST(CrashEndToEnd, ACrashInTheGameLeavesBothFilesInTheUserFolder) {
    GameFolder game(uniqueName());
    game.configureModule("run=crash\n");
    fs::remove_all(fs::path(game.userFolder()));
    crash(game);
    expectReportOfTheModulesCrash(fs::path(game.userFolder()), game, "moduleRun");
    EXPECT_FALSE(fs::exists(fs::path(game.programFolder()) / L"exception.txt"));
    EXPECT_FALSE(fs::exists(fs::path(game.programFolder()) / L"exception.dmp"));
    fs::remove_all(fs::path(game.userFolder()));
}

TEST(CrashEndToEnd, ACrashBeforeTheUserFolderIsKnownLeavesBothFilesNextToGameExe) {
    GameFolder game(uniqueName());
    game.configureModule("info=crash\n");
    fs::remove_all(fs::path(game.userFolder()));
    crash(game);
    expectReportOfTheModulesCrash(game.programFolder(), game, "factoryCreateApplicationInfo");
    EXPECT_FALSE(fs::exists(fs::path(game.userFolder())));
}

// A way the game module fails inside run (its "run" setting), and what the report must say.
struct Failure {
    const char* setting;
    DWORD code;
    const char* name;
    // The module's function that failed, the one that must stand below it on the stack, and
    // what ends the stack.
    const char* function;
    const char* caller;
    const char* bottom;
};

std::ostream& operator<<(std::ostream& out, const Failure& failure) { return out << failure.setting; }

// The thread that the module recorded as failing.
DWORD failingThread(const GameFolder& game) {
    for (const std::wstring& line : game.moduleRecord()) {
        if (line.rfind(L"failing thread=", 0) == 0)
            return static_cast<DWORD>(std::stoul(line.substr(15)));
    }
    return 0;
}

// The plain call stack: its frames' lines, up to the variables.
std::string callStack(const std::string& report) {
    const std::string header = "Address   Frame     Function            SourceFile\r\n";
    const std::string::size_type start = report.find(header);
    if (start == std::string::npos)
        return {};
    const std::string::size_type end = report.find("========================", start);
    return report.substr(start + header.size(), end - start - header.size());
}

// The failure as this machine reports it: a bad access may come as another code (badAccess).
Failure reported(Failure failure) {
    if (failure.code == EXCEPTION_ACCESS_VIOLATION) {
        failure.code = badAccess().code;
        failure.name = badAccess().name;
    }
    return failure;
}

class CrashEndToEndWays : public ::testing::TestWithParam<Failure> {};

TEST_P(CrashEndToEndWays, LeaveAReportWithTheFailedThreadsStackAndItsMinidumpInTheUserFolder) {
    const Failure failure = reported(GetParam());
    GameFolder game(fromUtf8((std::string("Crash.") + failure.setting).c_str()));
    game.configureModule(std::string("run=") + failure.setting + "\n");
    const fs::path folder = fs::path(game.userFolder());
    fs::remove_all(folder);
    crash(game, failure.code);

    const std::string report = readFileBytes(folder / L"exception.txt");
    char codeLine[96];
    std::snprintf(codeLine, sizeof codeLine, "\r\nException code: %08lX %s\r\n",
                  static_cast<unsigned long>(failure.code), failure.name);
    EXPECT_NE(report.find(codeLine), std::string::npos) << codeLine << "\nnot in:\n" << report;
    // Walked through the module's own functions, named from its program database.
    const std::string stack = callStack(report);
    expectInOrder(stack, {std::string("  ") + failure.function + "+", "TestGameModule.c line ",
                          std::string("  ") + failure.caller + "+", failure.bottom});
    EXPECT_NE(report.find("\r\nGlobal Variables\r\n"), std::string::npos) << report;

    const DumpException dumped = readDumpException(folder / L"exception.dmp");
    EXPECT_TRUE(dumped.valid);
    EXPECT_EQ(dumped.code, failure.code);
    const DWORD failed = failingThread(game);
    EXPECT_NE(failed, 0u);
    EXPECT_EQ(dumped.threadId, failed);
    EXPECT_FALSE(fs::exists(fs::path(game.programFolder()) / L"exception.txt"));
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfDying, CrashEndToEndWays,
    ::testing::Values(
        // On a thread the module started, while the game's thread waits: the walk goes on to the
        // system's start of that thread, in kernel32 (named there on x86-64 only).
        Failure{"thread", EXCEPTION_ACCESS_VIOLATION, "ACCESS_VIOLATION", "writeThroughNull",
                "crashOnOwnThread", "kernel32"},
        // Thousands of frames of the same function: the report shows the first ones.
        Failure{"recursion", EXCEPTION_STACK_OVERFLOW, "STACK_OVERFLOW", "runScript", "runScript",
                "(the stack goes on below: only its first 256 frames are shown)\r\n"},
        Failure{"abort", 0x40000015, "ABORT", "callAbort", "crashWhen", "  WinMain+"},
        Failure{"purecall", 0xE0474D02, "PURE_VIRTUAL_CALL", "callPureSlot", "crashWhen", "  WinMain+"},
        Failure{"invalidparameter", 0xC0000417, "INVALID_CRUNTIME_PARAMETER", "passInvalidParameter",
                "crashWhen", "  WinMain+"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.setting); });

}  // namespace
