// The driving layer of the settings utility's end-to-end tests, proven on a sheet of our own
// in another process: what the layer reads must be what the sheet shows, and each change must
// reach the sheet as the notification a user's action sends (the sheet records them).

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "support/CaseName.h"
#include "support/DrivenSheet.h"
#include "support/GameFolder.h"
#include "support/Keyboard.h"
#include "support/WatchedProcess.h"

namespace {

const wchar_t* const kCaption = L"Sample sheet";

class SheetDriving : public ::testing::Test {
protected:
    SheetDriving() { std::filesystem::remove(std::filesystem::path(recordPath())); }

    static std::wstring recordPath() { return combinePath(getModuleFolder(), L"sheet.log"); }
    static std::wstring program() { return combinePath(getModuleFolder(), L"SampleSheet.exe"); }
    static std::vector<std::wstring> record() { return recordLines(recordPath()); }
    // The record without the page activations (Wine announces the start page's or not).
    static std::vector<std::wstring> changes() {
        // Start-up and tab switches may add "active" lines, and leaving them out lets the tests
        // compare the whole list exactly.
        std::vector<std::wstring> lines;
        for (const std::wstring& line : record()) {
            // The seven characters are the prefix with its space. A line shorter than that is
            // compared as a whole and kept.
            if (line.compare(0, 7, L"active ") != 0)
                lines.push_back(line);
        }
        return lines;
    }

    // Members are initialized in the order of their declaration, so the process must stay above
    // the sheet, which is looked for in it.
    WatchedProcess process{program()};
    DrivenSheet sheet = DrivenSheet::waitFor(process, kCaption);
};

TEST_F(SheetDriving, ReadsTheSheetAndItsFirstPage) {
    // A fatal check, because the reads below need a sheet that was found.
    ASSERT_TRUE(sheet.found());
    EXPECT_EQ(sheet.caption(), kCaption);
    EXPECT_EQ(sheet.tabs(), (std::vector<std::wstring>{L"První", L"Druhá"}));
    EXPECT_EQ(sheet.currentTab(), 0);
    EXPECT_EQ(sheet.visibleButtons(), (std::vector<int>{IDOK, IDCANCEL}));

    const DialogControls page = sheet.page();
    const ComboState list = page.combo(1000);
    // Each item is its text with the number stored beside it, and the selection counts from zero,
    // so 1 is "beta".
    EXPECT_EQ(list.items, (std::vector<ComboItem>{{L"alpha", 10}, {L"beta", 20}, {L"gamma", 30}}));
    EXPECT_EQ(list.selection, 1);
    EXPECT_FALSE(page.checked(1011));
    // Lower end, upper end and position, in that order. The field 1001 shows the same position as
    // text.
    EXPECT_EQ(page.upDown(1010), (UpDownState{0, 4, 2}));
    EXPECT_EQ(page.text(1001), L"2");
    // Control 1020 is on the second page, so it must not be found while the first one is current.
    EXPECT_FALSE(page.has(1020));
    // Reading must not disturb the sheet: none of the queries above may leave a change in the
    // record.
    EXPECT_TRUE(changes().empty());
}

TEST_F(SheetDriving, ChoosingAnItemNotifiesThePage) {
    ASSERT_TRUE(sheet.found());
    // Setting a list's selection by message alone sends its parent no notification, so the
    // recorded line shows that the layer's choice reaches the page as a user's would.
    sheet.page().choose(1000, 2);
    EXPECT_EQ(sheet.page().combo(1000).selection, 2);
    EXPECT_EQ(changes(), std::vector<std::wstring>{L"selchange item=2"});
}

TEST_F(SheetDriving, EachArrowKeyIsOneStepOfTheUpDownControl) {
    ASSERT_TRUE(sheet.found());
    const DialogControls page = sheet.page();
    // The sign gives the direction and the size the number of key presses: 1 goes from 2 to 3, and
    // -3 goes down to 0 in three steps.
    page.step(1010, 1);
    EXPECT_EQ(page.upDown(1010), (UpDownState{0, 4, 3}));
    EXPECT_EQ(page.text(1001), L"3");
    page.step(1010, -3);
    EXPECT_EQ(page.upDown(1010).position, 0);
    page.step(1010, -1);  // at the lower end: asked, but the control does not move
    EXPECT_EQ(page.upDown(1010).position, 0);
    EXPECT_EQ(page.text(1001), L"0");
    // A record line holds the position before the step and the change asked for. That makes one
    // line up from 2, three down from 3, 2 and 1, and one for the refused step at 0: five for five
    // presses.
    EXPECT_EQ(changes(),
              (std::vector<std::wstring>{L"deltapos position=2 delta=1", L"deltapos position=3 delta=-1",
                                         L"deltapos position=2 delta=-1", L"deltapos position=1 delta=-1",
                                         L"deltapos position=0 delta=-1"}));
}

TEST_F(SheetDriving, AKeyReachesTheControlWithTheFocusInTheForegroundWindow) {
    ASSERT_TRUE(sheet.found());
    // Keyboard input goes to the foreground window, so with another window in front the presses
    // below would miss the sheet.
    ASSERT_EQ(GetForegroundWindow(), sheet.window());
    // The focus can arrive after the sheet is found, so it is waited for and not read once.
    ASSERT_TRUE(eventually([&] { return sheet.focusedControl() == 1000; }));
    // Down takes the list from its start item 1 to 2. Tab then moves on to the check box, which
    // must not add a change to the record.
    EXPECT_TRUE(pressKeyUntil({VK_DOWN}, [&] { return sheet.page().combo(1000).selection == 2; }));
    EXPECT_TRUE(pressKeyUntil({VK_TAB}, [&] { return sheet.focusedControl() == 1011; }));
    EXPECT_EQ(changes(), std::vector<std::wstring>{L"selchange item=2"});
}

TEST_F(SheetDriving, ClickingACheckBoxTicksItAndNotifiesThePage) {
    ASSERT_TRUE(sheet.found());
    // A click returns the message boxes it brought up, and for the check box there must be none.
    EXPECT_TRUE(sheet.page().click(1011).empty());
    EXPECT_TRUE(sheet.page().checked(1011));
    EXPECT_EQ(changes(), std::vector<std::wstring>{L"clicked 1011 checked=1"});
}

TEST_F(SheetDriving, AMessageBoxShownByAClickIsReadAndAnsweredWithOk) {
    ASSERT_TRUE(sheet.found());
    EXPECT_EQ(sheet.page().click(1012), (std::vector<SeenMessageBox>{{L"sample", L"Sample question"}}));
    // The sheet records the answer it got from the box, and 1 is the value of IDOK.
    EXPECT_EQ(changes(), std::vector<std::wstring>{L"asked 1"});
}

TEST_F(SheetDriving, SwitchingTabsActivatesTheOtherPage) {
    ASSERT_TRUE(sheet.found());
    sheet.selectTab(1);
    EXPECT_EQ(sheet.currentTab(), 1);
    // Fetched after the switch, because the controls asked for below belong to the second page.
    const DialogControls page = sheet.page();
    ASSERT_TRUE(page.has(1021));
    EXPECT_TRUE(page.checked(1021));
    page.click(1020);
    EXPECT_TRUE(page.checked(1020));
    // The two buttons exclude each other, so ticking 1020 must clear 1021, which was ticked at the
    // start.
    EXPECT_FALSE(page.checked(1021));
    // The full record is read here because changes() drops the activation lines. The click on 1020
    // leaves no line, so the activation is still the last.
    EXPECT_EQ(record().back(), L"active second");
}

TEST_F(SheetDriving, OkAppliesEveryPageThatWasOpened) {
    ASSERT_TRUE(sheet.found());
    sheet.page().click(1011);
    sheet.selectTab(1);
    sheet.page().click(1020);
    sheet.pressOk();
    // The process must have ended before the record is compared, as the sheet's result is its last
    // line.
    EXPECT_TRUE(process.finish().empty());
    // The first page applies before the second. Item 1 and position 2 are the start values,
    // checked=1 comes from the first click and high=0 from the click on 1020.
    EXPECT_EQ(changes(), (std::vector<std::wstring>{L"clicked 1011 checked=1",
                                                    L"apply first item=1 checked=1 position=2",
                                                    L"apply second high=0", L"result=1"}));
}

// Every way out that is not OK: the sheet ends with 0 and no page applies.
class LeavingWithoutOk : public SheetDriving, public ::testing::WithParamInterface<SheetExit> {};

TEST_P(LeavingWithoutOk, EndsTheSheetWithoutApplying) {
    ASSERT_TRUE(sheet.found());
    // With a change pending, a page that applied on the way out would add an "apply" line to the
    // record.
    sheet.page().click(1011);
    (sheet.*GetParam().leave)();
    EXPECT_TRUE(process.finish().empty());
    EXPECT_EQ(changes(), (std::vector<std::wstring>{L"clicked 1011 checked=1", L"result=0"}));
}

// One test for each way of leaving, so a failure names the exit it belongs to.
INSTANTIATE_TEST_SUITE_P(SheetDriving, LeavingWithoutOk, ::testing::ValuesIn(exitsWithoutOk()),
                         caseName<SheetExit>);

TEST(ProgramDriving, ArgumentsReachTheProgramAndItsFirstMessageBoxIsAnswered) {
    WatchedProcess process(combinePath(getModuleFolder(), L"SampleSheet.exe"), L"ask");
    // The box comes before the sheet and has to be answered first, or the wait for the sheet below
    // would find none.
    EXPECT_EQ(process.nextMessageBox(), (SeenMessageBox{L"sample", L"Before the sheet"}));
    const DrivenSheet sheet = DrivenSheet::waitFor(process, kCaption);
    ASSERT_TRUE(sheet.found());
    sheet.pressCancel();
    EXPECT_TRUE(process.finish().empty());
}

TEST(ProgramDriving, FindsTheProcessThatAnotherOneStarted) {
    GameFolder folder(currentTestName());
    folder.setFirstRun(1);
    // The delay keeps the child process alive long enough to be found and then seen running.
    folder.addStandInConfig("delayMs=2000");
    WatchedProcess game(folder.gameExe());
    const std::unique_ptr<WatchedProcess> utility = game.waitForChild(L"config.exe");
    ASSERT_TRUE(utility);
    EXPECT_TRUE(utility->running());
    // The child is waited for before the game that started it, and neither may have shown a
    // message box.
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game.finish().empty());
    EXPECT_EQ(folder.configRecord().size(), 2u);
}

}  // namespace
