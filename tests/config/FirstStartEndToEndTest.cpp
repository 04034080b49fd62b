// The whole first start: Game.exe finds no first-run mark, starts the real config.exe with
// "/autodetect" and waits for it; the player confirms or cancels the settings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UtilityTest.h"

namespace {

class FirstStartEndToEnd : public UtilityTest {
protected:
    FirstStartEndToEnd() {
        // As the game ships: renderer settings in the data folder, which config.xml pulls in.
        prepare("rates.1024x768=60,75").writeRenderer(RendererFile{});
        folder->writeData(L"profiles.xml", kFittingProfiles);
        folder->writeData(L"config.xml", "<Config><refer filename=\"rcfg.xml\"/></Config>");
        folder->removeRegistryKey();
    }

    // Starts the game and waits for the settings sheet of the utility it starts.
    void startGame() {
        game.emplace(folder->gameExe());
        utility = game->waitForChild(L"config.exe");
        ASSERT_TRUE(utility);
        sheet.emplace(SettingsSheet::waitFor(*utility));
        ASSERT_TRUE(sheet->found());
    }

    std::optional<LauncherProcess> game;
    std::unique_ptr<LauncherProcess> utility;
};

TEST_F(FirstStartEndToEnd, OkSavesTheChosenSettingsAndTheGameRunsWithThem) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    EXPECT_EQ(VideoPageView::of(page()), fittingProfileView());
    sheet->pressOk();
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game->finish().empty());
    EXPECT_EQ(game->exitCode(), 0);

    EXPECT_EQ(folder->firstRun(), 0u);
    const std::vector<std::wstring> record = folder->moduleRecord();
    EXPECT_EQ(linesStartingWith(record, {L"config children", L"config texts"}),
              (std::vector<std::wstring>{
                  L"config children=Width,Height,RefreshRate,Antialiasing,Anisotropy,"
                  L"LightmapQuality,TextureQuality,VSync,HDR",
                  L"config texts=Width=1024,Height=768,RefreshRate=75,Antialiasing=1,"
                  L"Anisotropy=8,LightmapQuality=0,TextureQuality=0"}));
    EXPECT_EQ(linesStartingWith(record, {L"run"}).size(), 1u);
}

TEST_F(FirstStartEndToEnd, CancelEndsTheGameAndTheFirstStartIsStillToCome) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    sheet->pressCancel();
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game->finish().empty());
    EXPECT_EQ(game->exitCode(), 0);

    EXPECT_EQ(folder->firstRun(), std::nullopt);
    EXPECT_EQ(folder->readData(L"rcfg.xml"), RendererFile{}.bytes());
    EXPECT_TRUE(linesStartingWith(folder->moduleRecord(), {L"createGameModule", L"run"}).empty());
}

}  // namespace
