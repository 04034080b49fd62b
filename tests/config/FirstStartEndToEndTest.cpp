// The whole first start: Game.exe finds no first-run mark, starts the real config.exe with
// "/autodetect" and waits for it; the player confirms or cancels the settings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UtilityTest.h"

namespace {

// Puts each test at a first start before its body runs; the bodies then check what the folder
// holds after both processes have ended.
class FirstStartEndToEnd : public UtilityTest {
protected:
    FirstStartEndToEnd() { prepareFirstStart(); }
};

TEST_F(FirstStartEndToEnd, OkSavesTheChosenSettingsAndTheGameRunsWithThem) {
    // A fatal failure inside startGame() returns only from there; the macro ends the test too,
    // before the sheet is used.
    ASSERT_NO_FATAL_FAILURE(startGame());
    EXPECT_EQ(VideoPageView::of(page()), fittingProfileView());
    sheet->pressOk();
    // The utility is finished first, as the game waits for it.
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game->finish().empty());
    EXPECT_EQ(game->exitCode(), 0);

    EXPECT_EQ(folder->firstRun(), 0u);
    const std::vector<std::wstring> record = folder->moduleRecord();
    // VSync and HDR stand among the children but have no entry among the texts.
    EXPECT_EQ(linesStartingWith(record, {L"config children", L"config texts"}),
              (std::vector<std::wstring>{L"config children=Width,Height,RefreshRate,Antialiasing,Anisotropy,"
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
    // After Cancel the file must still equal a default RendererFile, byte for byte.
    EXPECT_EQ(folder->readData(L"rcfg.xml"), RendererFile{}.bytes());
    EXPECT_TRUE(linesStartingWith(folder->moduleRecord(), {L"createGameModule", L"run"}).empty());
}

}  // namespace
