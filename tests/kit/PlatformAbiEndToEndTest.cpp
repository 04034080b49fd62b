// A game module and a renderer library built by the platform compiler in its C++ ABI (by
// build-outside.sh, the fixture of these tests), run by the real programs in fresh game folders.
// Each library records what it read and which of its objects ended, so that a shifted slot, a
// wrong calling convention or a destructor run twice or in the wrong library shows there and in
// the exit code, which the module adds up from every number it read.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutsideBuilds.h"
#include "config/resource.h"
#include "foundation/Utf8.h"
#include "support/DrivenSheet.h"
#include "support/FileBytes.h"
#include "support/GameFolder.h"
#include "support/WatchedProcess.h"

namespace {

// Bonus 7, speed 2.5 (25 points), 3 video attributes, height 768 and windowed (1): 804 points.
const char* const kConfig =
    "<Config><Script><Init name=\"intro\"/></Script><Bonus>7</Bonus><Speed>2.5</Speed>"
    "<Place>Cellar door</Place><Video Width=\"1024\" Height=\"768\" Windowed=\"true\"/></Config>";
// 5 children, 2 levels, scores 40 and 2, the start point (0.5, 1, 2) (35 points) and the seed
// "A" (10 in base 36): 94 points.
const char* const kGame =
    "<Game><Level name=\"Cellar\"><Score>40</Score></Level><Secret/>"
    "<Level name=\"Attic\"><Score>2</Score></Level><Start>0.5, 1, 2</Start><Seed>A</Seed></Game>";
const int kPoints = 804 + 94;

// What the module records of a whole run of the documents above.
const std::vector<std::wstring> kWholeRun = {
    L"createFactory",
    L"createGameModule window=1 fullScreen=0",
    L"isFirstRun=0 MyRegisterClass=0",
    L"config Config Bonus=7 Speed*10=25 Place=Cellar door Video attributes=3 last=Windowed "
    L"Height=768 windowed=1",
    L"log 1 Game running",
    L"destroy info",
    L"destroy factory",
    L"run script=intro",
    L"game children=5 levels=2 Cellar=40 Attic=2 Start*10=35 text=0.5, 1, 2 Seed=10",
    L"destroy result",
    L"destroy module"};

std::wstring platformLibrary(const wchar_t* name) { return outsideBuilds() + L"\\platform\\" + name; }

// The platform compiler's game module in the folder, with the documents above and "info.xml" in
// its own format: company, product and title, a line each.
void usePlatformModule(const GameFolder& folder) {
    folder.useLibrary(platformLibrary(L"GameModule.dll"), L"GameModule.dll");
    folder.writeData(L"info.xml", toUtf8(folder.company()) + "\n" + toUtf8(folder.product()) + "\n" +
                                      toUtf8(folder.title()) + "\n");
    folder.writeData(L"config.xml", kConfig);
    folder.writeData(L"game.xml", kGame);
}

std::vector<std::wstring> moduleRecord(const GameFolder& folder) {
    return recordLines(folder.programFolder() + L"\\GameModule.log");
}

TEST(PlatformAbi, TheGameRunsTheModuleThroughEverySlotItUses) {
    GameFolder folder(currentTestName());
    usePlatformModule(folder);

    WatchedProcess game(folder.gameExe());
    EXPECT_EQ(game.finish(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(game.exitCode(), kPoints);
    EXPECT_EQ(moduleRecord(folder), kWholeRun);
}

// A failure that the module writes into the launcher's string: shown as the launcher shows it,
// and every object made so far destroyed once, in its order.
struct ModuleFailure {
    const char* name;
    const wchar_t* document;
    const char* text;
    std::wstring message;
    std::vector<std::wstring> destroyed;
};

void PrintTo(const ModuleFailure& failure, std::ostream* out) { *out << failure.name; }

class PlatformAbiFailures : public ::testing::TestWithParam<ModuleFailure> {};

TEST_P(PlatformAbiFailures, ShowTheModulesTextAndEndEveryObject) {
    const ModuleFailure& failure = GetParam();
    GameFolder folder(currentTestName());
    usePlatformModule(folder);
    folder.writeData(failure.document, failure.text);

    WatchedProcess game(folder.gameExe());
    EXPECT_EQ(game.finish(), (std::vector<SeenMessageBox>{{folder.title(), failure.message}}));
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(linesStartingWith(moduleRecord(folder), {L"destroy"}), failure.destroyed);
}

INSTANTIATE_TEST_SUITE_P(PlatformAbi, PlatformAbiFailures,
                         ::testing::Values(ModuleFailure{"ModuleNotMade",
                                                         L"config.xml",
                                                         "<Config><Speed>1</Speed></Config>",
                                                         L"Can't create game module: config.xml has no Bonus",
                                                         {L"destroy info", L"destroy factory"}},
                                           ModuleFailure{
                                               "RunFails",
                                               L"game.xml",
                                               "<Game><Start>0 0 0</Start></Game>",
                                               L"game.xml has no Level",
                                               {L"destroy info", L"destroy factory", L"destroy module"}}),
                         [](const ::testing::TestParamInfo<ModuleFailure>& info) { return info.param.name; });

// The first start with both libraries: the settings utility shows what the renderer library
// enumerates and chooses by its identifiers, and the game runs after it.
TEST(PlatformAbi, FirstStartDescribesTheAdapterThenTheGameRuns) {
    GameFolder folder(currentTestName());
    usePlatformModule(folder);
    folder.addTestProgram(L"config.exe");
    folder.useLibrary(platformLibrary(L"RendererD3D.dll"), L"RendererD3D.dll");
    folder.writeData(L"profiles.xml",
                     "<Profiles><Card><Vendor>4098</Vendor><Model>7A51</Model>"
                     "<Resolution><Width>1280</Width><Height>1024</Height></Resolution>"
                     "<Antialiasing>1</Antialiasing><Anisotropy>4</Anisotropy></Card></Profiles>");
    folder.removeRegistryKey();
    const std::wstring shared = folder.sharedDataFolder();
    std::filesystem::remove_all(std::filesystem::path(shared));

    WatchedProcess game(folder.gameExe());
    const std::unique_ptr<WatchedProcess> utility = game.waitForChild(L"config.exe");
    ASSERT_TRUE(utility);
    const DrivenSheet sheet = DrivenSheet::waitFor(*utility);
    ASSERT_TRUE(sheet.found());
    const DialogControls page = sheet.page();
    const ComboState resolutions = page.combo(IDC_RESOLUTION);
    EXPECT_EQ(resolutions.texts(), (std::vector<std::wstring>{L"800x600", L"1024x768", L"1280x1024"}));
    EXPECT_EQ(resolutions.selection, 2);
    const ComboState rates = page.combo(IDC_REFRESH_RATE);
    std::vector<LPARAM> rateData;
    for (const ComboItem& item : rates.items)
        rateData.push_back(item.data);
    // The first item keeps the display's own rate.
    EXPECT_EQ(rateData, (std::vector<LPARAM>{0, 60, 75, 85}));
    EXPECT_EQ(rates.selection, 3);
    EXPECT_EQ(sheet.pressOk(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(utility->finish(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(game.finish(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(game.exitCode(), kPoints);

    // The utility asks the module for the game's names in between.
    std::vector<std::wstring> firstStart = {kWholeRun.front(), L"createFactory", L"destroy info",
                                            L"destroy factory"};
    firstStart.insert(firstStart.end(), kWholeRun.begin() + 1, kWholeRun.end());
    EXPECT_EQ(moduleRecord(folder), firstStart);
    const std::string settings = readFileIfAny(shared + L"\\rcfg.xml").value_or("");
    for (const char* chosen : {"<Width>1280</Width>", "<Height>1024</Height>",
                               "<RefreshRate>85</RefreshRate>", "<Anisotropy>4</Anisotropy>"})
        EXPECT_NE(settings.find(chosen), std::string::npos) << chosen << " in\n" << settings;
    const std::vector<std::wstring> renderer = recordLines(folder.programFolder() + L"\\RendererD3D.log");
    EXPECT_EQ(linesStartingWith(renderer, {L"create", L"destroy"}),
              (std::vector<std::wstring>{L"createFactory", L"createRendererDesc", L"destroy factory",
                                         L"destroy desc"}));
    EXPECT_EQ(linesStartingWith(renderer, {L"enumResolutions"}),
              std::vector<std::wstring>(1, L"enumResolutions 800x600 1024x768 1280x1024"));
    for (const std::wstring& line : renderer)
        EXPECT_EQ(line.find(L"bad callback"), std::wstring::npos) << line;
    std::filesystem::remove_all(std::filesystem::path(shared));
}

}  // namespace
