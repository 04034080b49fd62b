// Libraries built outside the tree against the installed kit only (by build-outside.sh, the
// fixture of these tests), run by the real programs in fresh game folders.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutsideBuilds.h"
#include "foundation/Utf8.h"
#include "support/DesktopWindows.h"
#include "support/DrivenSheet.h"
#include "support/FileBytes.h"
#include "support/GameFolder.h"
#include "support/WatchedProcess.h"

namespace {

// The game window of `game` once it shows with `title`; null when the game ends first.
HWND waitForGameWindow(const WatchedProcess& game, const std::wstring& title) {
    while (game.running()) {
        for (HWND window : topLevelWindows(game.id(), L"GameWindowClass576")) {
            if (windowText(window) == title)
                return window;
        }
        Sleep(50);
    }
    return nullptr;
}

TEST(OutsideModule, RunsInTheGameAndCallsBackThroughTheKitsNames) {
    GameFolder folder(currentTestName());
    folder.useLibrary(outsideBuilds() + L"\\outside\\GameModule.dll", L"GameModule.dll");
    folder.writeData(L"info.xml", "company=" + toUtf8(folder.company()) + "\nproduct=" +
                                      toUtf8(folder.product()) + "\ntitle=" + toUtf8(folder.title()) + "\n");
    folder.writeData(L"config.xml", "<Config><Bonus>2</Bonus></Config>");
    folder.writeData(L"game.xml", "<Game><Score>40</Score></Game>");

    WatchedProcess game(folder.gameExe());
    // A failed check of the module shows as the launcher's message.
    EXPECT_EQ(game.finish(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(game.exitCode(), 42);
}

TEST(KitSamples, FirstStartThenTheGame) {
    GameFolder folder(currentTestName());
    const std::wstring builds = outsideBuilds();
    folder.useLibrary(builds + L"\\GameModule.dll", L"GameModule.dll");
    folder.addTestProgram(L"config.exe");
    folder.useLibrary(builds + L"\\RendererD3D.dll", L"RendererD3D.dll");
    for (const wchar_t* data : {L"config.xml", L"game.xml", L"profiles.xml"})
        folder.writeData(data, readFileIfAny(builds + L"\\data\\" + data).value());
    folder.writeData(L"info.xml", "<Info><Company>" + toUtf8(folder.company()) + "</Company><Product>" +
                                      toUtf8(folder.product()) + "</Product><Title>" +
                                      toUtf8(folder.title()) + "</Title></Info>");
    folder.removeRegistryKey();
    const std::wstring shared = folder.sharedDataFolder();
    std::filesystem::remove_all(std::filesystem::path(shared));
    // The sample game ends by itself after this long.
    SetEnvironmentVariableW(L"SAMPLE_GAME_SECONDS", L"3");

    WatchedProcess game(folder.gameExe());
    const std::unique_ptr<WatchedProcess> utility = game.waitForChild(L"config.exe");
    ASSERT_TRUE(utility);
    const DrivenSheet sheet = DrivenSheet::waitFor(*utility);
    ASSERT_TRUE(sheet.found());
    sheet.pressOk();
    EXPECT_EQ(utility->finish(), std::vector<SeenMessageBox>{});
    EXPECT_NE(waitForGameWindow(game, folder.title()), nullptr);
    EXPECT_EQ(game.finish(), std::vector<SeenMessageBox>{});
    EXPECT_EQ(game.exitCode(), 0);

    EXPECT_EQ(folder.firstRun(), 0u);
    EXPECT_TRUE(readFileIfAny(shared + L"\\rcfg.xml"));
    std::filesystem::remove_all(std::filesystem::path(shared));
}

}  // namespace
