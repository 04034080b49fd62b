// Game.exe started as a user starts it, in a fresh game folder with the plain-C test game
// module, its message boxes read and answered through the window system.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "foundation/Utf8.h"
#include "launcher/DocumentLoading.h"
#include "support/GameFolder.h"
#include "support/WatchedProcess.h"

namespace {

// The prefixes that pick out what the module gave back; "release" covers the lines for info,
// factory, result and module alike.
const std::vector<std::wstring> kReleases = {L"release", L"unload"};

bool contains(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The launcher's own message for a document that cannot be loaded: what loading it here gives.
std::wstring documentError(const std::wstring& prefix, const std::wstring& path,
                           const std::wstring& primaryFolder, const wchar_t* secondaryFolder,
                           const wchar_t* name) {
    // Loading the same broken document with the launcher's own loader gives the expected text
    // without spelling it out here. The case must therefore leave the document broken; if it
    // loads, the test fails and an empty text is returned.
    try {
        loadDocument(path, primaryFolder.c_str(), secondaryFolder, name);
    } catch (const std::exception& e) {
        return prefix + fromUtf8(e.what());
    }
    ADD_FAILURE() << "the document loads";
    return std::wstring();
}

std::wstring configError(const GameFolder& folder) {
    return documentError(L"Error parsing config.xml: ",
                         combinePath(folder.programFolder(), L"../../data/config.xml"), folder.dataFolder(),
                         folder.sharedDataFolder().c_str(), L"config.xml");
}

// Unlike config.xml, this document is loaded without a second folder for its references.
std::wstring gameError(const GameFolder& folder) {
    return documentError(L"Error parsing game.xml: ",
                         combinePath(folder.programFolder(), L"../../data/game.xml"), folder.dataFolder(),
                         nullptr, L"game.xml");
}

class LauncherEndToEnd : public ::testing::Test {
protected:
    // Each test gets its own folder, named after it. As a member it is built before SetUp runs, so
    // a derived fixture can change it there.
    GameFolder folder{currentTestName()};
};

TEST_F(LauncherEndToEnd, RunsTheGameAndGivesEverythingBackInOrder) {
    folder.writeData(L"config.xml",
                     "<Config><Script><Init name=\"intro\"/></Script><Speed>3</Speed></Config>");
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(game.exitCode(), 0);

    const std::vector<std::wstring> record = folder.moduleRecord();
    // The order is the point of the test: the launcher gives back the info and the factory once
    // the module exists, before the run, then the result, the module and last the library. The
    // script name comes from the Init element written above.
    const std::vector<std::wstring> expected = {
        L"createFactory",
        L"createApplicationInfo " + folder.dataFolder() + L"\\info.xml 0",
        L"getCompanyName",
        L"getTitle",
        L"getProductName",
        L"createGameModule exeFolder=" + folder.programFolder() +
            L" reserved=0 fullScreen=0 config=Config info=1",
        L"release info",
        L"release factory",
        L"run script=intro game=Game confined=1",
        L"quit 0",
        L"getExitCode",
        L"release result",
        L"release module",
        L"unload"};
    // Lines with other beginnings are left out of this comparison; some are checked separately
    // below.
    EXPECT_EQ(linesStartingWith(record, {L"create", L"get", L"release", L"run", L"quit", L"unload"}),
              expected);
    EXPECT_TRUE(contains(record, L"exports isFirstRun=1 startConfigUtil=1 MyRegisterClass=1"));
    EXPECT_TRUE(linesStartingWith(record, {L"unexpected", L"log"}).empty());
}

// References in "config.xml" are found in the data folder first, then in the game's folder in
// the common application data folder.
TEST_F(LauncherEndToEnd, ConfigReferencesLookInTheDataFolderThenInTheSharedOne) {
    const std::wstring shared = folder.sharedDataFolder();
    // This folder lies outside the test's game folder, so it is emptied before use and removed at
    // the end.
    std::filesystem::remove_all(std::filesystem::path(shared));
    std::filesystem::create_directories(std::filesystem::path(shared));
    // both.xml exists in both folders with different content, so FromData in the record shows
    // which folder wins, while shared.xml can only come from the second one. Each stream is a
    // temporary that closes at the end of its statement, so the files are complete before the game
    // starts.
    std::ofstream(std::filesystem::path(shared + L"\\both.xml")) << "<R><FromShared/></R>";
    std::ofstream(std::filesystem::path(shared + L"\\shared.xml")) << "<R><OnlyShared/></R>";
    folder.writeData(L"both.xml", "<R><FromData/></R>");
    folder.writeData(L"config.xml",
                     "<Config><refer filename=\"both.xml\"/><refer filename=\"shared.xml\"/></Config>");

    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    // The children of each referenced document's root stand in place of the refer element; the R
    // elements themselves do not appear.
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), {L"config children"}),
              std::vector<std::wstring>{L"config children=FromData,OnlyShared"});
    std::filesystem::remove_all(std::filesystem::path(shared));
}

TEST_F(LauncherEndToEnd, ShowsTheWindowWithTheGameTitle) {
    WatchedProcess game(folder.gameExe());
    game.finish();
    const auto window = linesStartingWith(folder.moduleRecord(), {L"window"});
    ASSERT_EQ(window.size(), 1u);
    EXPECT_NE(window[0].find(L" visible=1 title=" + folder.title()), std::wstring::npos) << toUtf8(window[0]);
}

class ExitCodes : public LauncherEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(ExitCodes, TheResultsExitCodeEndsTheProcess) {
    folder.configureModule("exitCode=" + std::to_string(GetParam()));
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(game.exitCode(), GetParam());
}

// The value -7 covers the sign: a process's exit code is an unsigned 32-bit number, here
// 0xFFFFFFF9, which must read back as -7.
INSTANTIATE_TEST_SUITE_P(LauncherEndToEnd, ExitCodes, ::testing::Values(42, -7, 0));

// A failure of the start-up or the game run: one box, exit code 0, everything given back.
struct FailureCase {
    const char* name;
    // The arrangement and the message are functions because the table is built before any test has
    // its folder; each receives the folder when its test runs.
    std::function<void(const GameFolder&)> arrange;
    bool captionIsTitle;  // else "Game": the title is not known yet
    std::function<std::wstring(const GameFolder&)> message;
    // What the module records giving back, in order; empty when it never got as far as recording
    // anything.
    std::vector<std::wstring> releases;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

// Wraps a fixed message for FailureCase, ignoring the folder. The lambda keeps only the pointer,
// so the text must outlive the table, as string literals do.
std::function<std::wstring(const GameFolder&)> text(const wchar_t* message) {
    return [message](const GameFolder&) { return std::wstring(message); };
}

// What is given back when the start-up stops after the application information was read but before
// a game module exists.
const std::vector<std::wstring> kStartupReleases = {L"release info", L"release factory", L"unload"};
// The same once the module exists but its run gave no result: the module is released too, and
// there is no "release result".
const std::vector<std::wstring> kRunReleases = {L"release info", L"release factory", L"release module",
                                                L"unload"};

// The cases follow the start-up, and the further it gets, the more must be given back: nothing
// without a usable library, "unload" alone for a null factory, then the factory, the info and the
// module. The caption becomes the title once the application information is known. The table
// copies the two release lists when it is built, so they must stay defined above it.
const FailureCase kFailures[] = {
    {"NoLibrary",
     [](const GameFolder& f) { f.removeGameModule(); },
     false,
     text(L"Can't create game module factory"),
     {}},
    {"NotALibrary",
     [](const GameFolder& f) { f.useGarbageAsGameModule(); },
     false,
     text(L"Can't create game module factory"),
     {}},
    {"NoFactoryEntry",
     [](const GameFolder& f) { f.useLibraryAsGameModule(L"NoFactoryLibrary.dll"); },
     false,
     text(L"Can't create game module factory"),
     {}},
    {"NullFactory",
     [](const GameFolder& f) { f.configureModule("factory=null"); },
     false,
     text(L"Can't create game module factory"),
     {L"unload"}},
    {"NoApplicationInfo",
     [](const GameFolder& f) { f.configureModule("info=null"); },
     false,
     text(L"Error reading application information"),
     {L"release factory", L"unload"}},
    {"ConfigMissing", [](const GameFolder& f) { f.removeData(L"config.xml"); }, true, configError,
     kStartupReleases},
    {"ConfigSyntaxError",
     [](const GameFolder& f) { f.writeData(L"config.xml", "<Config><Script></Config>"); }, true, configError,
     kStartupReleases},
    {"ConfigReferenceFails",
     [](const GameFolder& f) {
         // The file is in neither folder, and one unresolved reference fails the whole document.
         f.writeData(L"config.xml", "<Config><refer filename=\"missing.xml\"/></Config>");
     },
     true, configError, kStartupReleases},
    {"ModuleNotCreated",
     [](const GameFolder& f) { f.configureModule("module=null\nmoduleError=no renderer"); }, true,
     text(L"Can't create game module: no renderer"), kStartupReleases},
    {"GameSyntaxError", [](const GameFolder& f) { f.writeData(L"game.xml", "<Game>"); }, true, gameError,
     kRunReleases},
    {"GameMissing", [](const GameFolder& f) { f.removeData(L"game.xml"); }, true, gameError, kRunReleases},
    {"GameReferenceFails",
     [](const GameFolder& f) { f.writeData(L"game.xml", "<Game><refer filename=\"level.xml\"/></Game>"); },
     true, gameError, kRunReleases},
    {"RunFails", [](const GameFolder& f) { f.configureModule("result=null\nrunError=out of video memory"); },
     true, text(L"out of video memory"), kRunReleases},
};

class Failures : public LauncherEndToEnd, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, ShowOneMessageAndGiveEverythingBackInOrder) {
    const FailureCase& failure = GetParam();
    // Must come before the process starts, since the launcher reads the module and the documents
    // as it starts up.
    failure.arrange(folder);
    WatchedProcess game(folder.gameExe());
    const std::vector<SeenMessageBox> boxes = game.finish();

    // Worked out after the run; for a document error this loads the broken file once more from the
    // same folder.
    const SeenMessageBox expected = {failure.captionIsTitle ? folder.title() : L"Game",
                                     failure.message(folder)};
    EXPECT_EQ(boxes, std::vector<SeenMessageBox>{expected});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), kReleases), failure.releases);
}

INSTANTIATE_TEST_SUITE_P(LauncherEndToEnd, Failures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// The counterpart of RunFails: the result is null as well, but without an error text no box may
// appear. What is given back stays the same.
TEST_F(LauncherEndToEnd, ARunWithoutResultOrTextEndsQuietly) {
    folder.configureModule("result=null");
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), kReleases), kRunReleases);
}

TEST_F(LauncherEndToEnd, ASecondInstanceSaysSoAndLeavesTheFirstRunning) {
    folder.configureModule("run=wait\nexitCode=5");
    WatchedProcess first(folder.gameExe());
    // Waits up to 400 times 50 ms, 20 seconds, for the first game to record its run, so that the
    // second instance meets one that is fully started.
    for (int i = 0; i < 400 && linesStartingWith(folder.moduleRecord(), {L"run"}).empty(); ++i)
        Sleep(50);
    ASSERT_FALSE(linesStartingWith(folder.moduleRecord(), {L"run"}).empty());

    WatchedProcess second(folder.gameExe());
    const std::vector<SeenMessageBox> boxes = second.finish();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The caption is the fixed "Game", not the title.
    EXPECT_EQ(boxes, (std::vector<SeenMessageBox>{{L"Game", L"Игра уже запущена"}}));
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(first.running());
    // The first game waits in its run until its window closes; exit code 5 then shows that it
    // ended in the normal way, undisturbed by the second.
    first.closeGameWindow();
    EXPECT_TRUE(first.finish().empty());
    EXPECT_EQ(first.exitCode(), 5);
}

// Here the module registers the window class once more. That returns 0 because the class exists,
// but it lets the log line through, which the plain run in
// RunsTheGameAndGivesEverythingBackInOrder must not have.
TEST_F(LauncherEndToEnd, TheStartupLogLineIsWrittenOnlyAfterAnotherClassRegistration) {
    folder.configureModule("registerClass=1");
    WatchedProcess game(folder.gameExe());
    game.finish();
    const std::vector<std::wstring> record = folder.moduleRecord();
    EXPECT_TRUE(contains(record, L"MyRegisterClass again: 0"));
    EXPECT_EQ(linesStartingWith(record, {L"log"}), std::vector<std::wstring>{L"log 1 Game running"});
}

// The first start: the settings utility runs first and must clear the mark.
class FirstStart : public LauncherEndToEnd {
protected:
    // Without the key the launcher takes this start for the first one.
    void SetUp() override { folder.removeRegistryKey(); }

    std::vector<std::wstring> utilityStart() const {
        return {L"commandLine=\"" + folder.programFolder() + L"\\config.exe\" /autodetect",
                L"folder=" + folder.programFolder()};
    }
};

TEST_F(FirstStart, WaitsForTheUtilityAndGoesOnWhenItClearedTheMark) {
    folder.addStandInConfig("delayMs=1000\nkey=" + toUtf8(folder.registryKey()) + "\nfirstRun=0");
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(folder.configRecord(), utilityStart());
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), {L"run"}).size(), 1u);
}

TEST_F(FirstStart, EndsQuietlyWhenTheUtilityLeftTheMark) {
    folder.setFirstRun(1);
    folder.addStandInConfig("key=" + toUtf8(folder.registryKey()));
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(folder.configRecord(), utilityStart());
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), kReleases), kStartupReleases);
    EXPECT_TRUE(linesStartingWith(folder.moduleRecord(), {L"createGameModule"}).empty());
}

// No config.exe is added here, so the utility cannot start; this ends as quietly as a mark left in
// place.
TEST_F(FirstStart, EndsQuietlyWithoutTheUtility) {
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(linesStartingWith(folder.moduleRecord(), kReleases), kStartupReleases);
}

struct WindowCase {
    const char* name;
    const char* config;
    bool fullScreen;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

// Only the presence of the element directly below the root decides: enabled="0" and the text "no"
// still mean full screen, while the same element inside Video does not count.
const WindowCase kWindows[] = {
    {"FullScreen", "<Config><FullScreen/></Config>", true},
    {"LowerCase", "<Config><fullscreen/></Config>", true},
    {"UpperCaseWithContent", "<Config><FULLSCREEN enabled=\"0\">no</FULLSCREEN></Config>", true},
    {"MixedCase", "<Config><Script/><fullScreen></fullScreen></Config>", true},
    {"Absent", "<Config><Windowed/></Config>", false},
    {"OnlyNested", "<Config><Video><FullScreen/></Video></Config>", false},
};

class WindowStyles : public LauncherEndToEnd, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowStyles, FollowTheFullScreenElementInAnyLetterCase) {
    folder.writeData(L"config.xml", GetParam().config);
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    const std::vector<std::wstring> record = folder.moduleRecord();
    const auto created = linesStartingWith(record, {L"createGameModule"});
    const auto window = linesStartingWith(record, {L"window"});
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(window.size(), 1u);
    // The launcher must tell the module the same choice that its own window follows.
    EXPECT_NE(created[0].find(GetParam().fullScreen ? L"fullScreen=1" : L"fullScreen=0"), std::wstring::npos);

    // The search is case-sensitive, so "style=" does not match inside "exStyle=". The 6 and 8 skip
    // the two labels, and the hexadecimal number ends at the first character that is not a digit
    // of it.
    const DWORD style = std::wcstoul(window[0].c_str() + window[0].find(L"style=") + 6, nullptr, 16);
    const DWORD exStyle = std::wcstoul(window[0].c_str() + window[0].find(L"exStyle=") + 8, nullptr, 16);
    // Only these bits are compared, as the system adds others such as WS_VISIBLE. A full-screen
    // window is a bare popup; a windowed one has a caption and system menu but no sizing border
    // and no minimise or maximise box.
    const DWORD frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    EXPECT_EQ(style & frame, GetParam().fullScreen ? WS_POPUP : WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(exStyle & (WS_EX_TOPMOST | WS_EX_APPWINDOW),
              GetParam().fullScreen ? WS_EX_TOPMOST | WS_EX_APPWINDOW : 0u);
}

INSTANTIATE_TEST_SUITE_P(LauncherEndToEnd, WindowStyles, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

struct ScriptCase {
    const char* name;
    const char* config;
    const wchar_t* script;
};

void PrintTo(const ScriptCase& script, std::ostream* out) { *out << script.name; }

// Name and name are two different attributes in XML, so both may stand on one element, and the
// first one counts: "boss", not "later". A missing Script, Init or name gives an empty script
// name, and the game still runs.
const ScriptCase kScripts[] = {
    {"Named", "<Config><Script><Init name=\"level1\"/></Script></Config>", L"level1"},
    {"AnyLetterCase", "<Config><script><INIT Name=\"boss\" name=\"later\"/></script></Config>", L"boss"},
    {"FirstInitCounts", "<Config><Script><Init name=\"one\"/><Init name=\"two\"/></Script></Config>", L"one"},
    {"NoInit", "<Config><Script><Start name=\"x\"/></Script></Config>", L""},
    {"InitWithoutName", "<Config><Script><Init file=\"x\"/></Script></Config>", L""},
    {"NoScript", "<Config><Init name=\"x\"/></Config>", L""},
};

class ScriptNames : public LauncherEndToEnd, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptNames, ReachTheRun) {
    folder.writeData(L"config.xml", GetParam().config);
    WatchedProcess game(folder.gameExe());
    EXPECT_TRUE(game.finish().empty());
    const auto run = linesStartingWith(folder.moduleRecord(), {L"run"});
    ASSERT_EQ(run.size(), 1u);
    // Cuts the line before " game=" and compares the rest whole. A mere search for "run script="
    // would accept any name in the cases that expect an empty one.
    EXPECT_EQ(run[0].substr(0, run[0].find(L" game=")), std::wstring(L"run script=") + GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(LauncherEndToEnd, ScriptNames, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
