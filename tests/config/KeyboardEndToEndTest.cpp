// The settings utility driven by a player who has only a keyboard: real key presses reach the
// window with the focus, as the window system delivers them. Tab and Shift+Tab go round the
// controls in the order the page lays them out, the arrow keys change lists, fields and radio
// buttons, Ctrl+Tab and Ctrl+Shift+Tab change pages, Enter is OK and Escape is Cancel.

#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "UtilityTest.h"
#include "support/CaseName.h"
#include "support/Keyboard.h"

namespace {

const Keystroke kTab = {VK_TAB};
const Keystroke kShiftTab = {VK_TAB, false, true};
const Keystroke kNextPage = {VK_TAB, true};
const Keystroke kPreviousPage = {VK_TAB, true, true};
const Keystroke kUp = {VK_UP};
const Keystroke kDown = {VK_DOWN};

class KeyboardEndToEnd : public UtilityTest {
protected:
    // The sheet must be the foreground window: only that one gets the keys.
    void expectForeground() const { ASSERT_EQ(GetForegroundWindow(), sheet->window()); }

    // Presses `keystroke` until the focus moves; the control it moved to.
    int moveFocus(const Keystroke& keystroke) const {
        const int before = sheet->focusedControl();
        pressKeyUntil(keystroke, [&] { return sheet->focusedControl() != before; });
        return sheet->focusedControl();
    }
    void tabTo(int control) const { EXPECT_EQ(moveFocus(kTab), control); }
    // Ctrl+(Shift+)Tab, and the other page shown with the focus on one of its controls.
    void changePage(const Keystroke& keystroke) const {
        const int tab = sheet->currentTab();
        pressKeyUntil(keystroke,
                      [&] { return sheet->currentTab() != tab && page().has(sheet->focusedControl()); });
    }
    // The focus is on `control`, once the sheet has handled the keys before.
    void expectFocusOn(int control) const {
        eventually([&] { return sheet->focusedControl() == control; });
        EXPECT_EQ(sheet->focusedControl(), control);
    }
    // An arrow key in the focused list, and the item it selects.
    void selectByKey(int list, const Keystroke& arrow, int item) const {
        pressKeyUntil(arrow, [&] { return page().combo(list).selection == item; });
    }
    // An arrow key in the focused field of an up-down control, and the position it moves to.
    void stepByKey(int upDown, const Keystroke& arrow, int position) const {
        pressKeyUntil(arrow, [&] { return page().upDown(upDown).position == position; });
    }
};

// ---- Tab and Shift+Tab: each page's controls in layout order, then the sheet's buttons and
// tabs, and round again; the focus starts on the page's first control.

struct TabOrderCase {
    const char* name;
    int tab;                     // the page, reached by Ctrl+Tab
    std::vector<int> focusRing;  // from the control that has the focus when the page shows
};
void PrintTo(const TabOrderCase& c, std::ostream* out) { *out << c.name; }

class TabOrder : public KeyboardEndToEnd, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrder, VisitsThePageInLayoutOrderBothWays) {
    const TabOrderCase& c = GetParam();
    open();
    ASSERT_TRUE(sheet->found());
    ASSERT_NO_FATAL_FAILURE(expectForeground());
    for (int tab = 0; tab < c.tab; ++tab)
        changePage(kNextPage);
    ASSERT_EQ(sheet->currentTab(), c.tab);
    expectFocusOn(c.focusRing.front());

    std::vector<int> forward = {sheet->focusedControl()};
    for (std::size_t step = 0; step < c.focusRing.size(); ++step)
        forward.push_back(moveFocus(kTab));
    std::vector<int> expected = c.focusRing;
    expected.push_back(c.focusRing.front());
    EXPECT_EQ(forward, expected);

    std::vector<int> backward = {sheet->focusedControl()};
    for (std::size_t step = 0; step < c.focusRing.size(); ++step)
        backward.push_back(moveFocus(kShiftTab));
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backward, expected);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardEndToEnd, TabOrder,
    ::testing::Values(TabOrderCase{"VideoPage",
                                   0,
                                   {IDC_RESOLUTION, IDC_REFRESH_RATE, IDC_VSYNC, IDC_HDR, IDC_ANTIALIASING,
                                    IDC_ANISOTROPY, IDC_TEXTURE_QUALITY, IDC_LIGHT_QUALITY, IDC_AUTODETECT,
                                    IDOK, IDCANCEL, kTabControl}},
                      // Without "scfg.xml" the utility shows high quality: Tab reaches the checked button.
                      TabOrderCase{"SoundPage", 1, {IDC_SOUND_HIGH, IDOK, IDCANCEL, kTabControl}}),
    caseName<TabOrderCase>);

// ---- An arrow key on a control without values leaves the focus there: Tab then goes on from
// it, not from a label the arrow moved to.

struct StillControlCase {
    const char* name;
    int tabsFromStart;
    int control;
    int next;  // in tab order
};
void PrintTo(const StillControlCase& c, std::ostream* out) { *out << c.name; }

class ArrowKeys : public KeyboardEndToEnd, public ::testing::WithParamInterface<StillControlCase> {};

TEST_P(ArrowKeys, LeaveTheFocusOnAControlWithoutValues) {
    const StillControlCase& c = GetParam();
    open();
    ASSERT_TRUE(sheet->found());
    ASSERT_NO_FATAL_FAILURE(expectForeground());
    expectFocusOn(IDC_RESOLUTION);
    for (int tab = 0; tab < c.tabsFromStart; ++tab)
        moveFocus(kTab);
    ASSERT_EQ(sheet->focusedControl(), c.control);
    pressKey(kDown);
    EXPECT_EQ(moveFocus(kTab), c.next);
}

INSTANTIATE_TEST_SUITE_P(KeyboardEndToEnd, ArrowKeys,
                         ::testing::Values(StillControlCase{"VSync", 2, IDC_VSYNC, IDC_HDR},
                                           StillControlCase{"Autodetect", 8, IDC_AUTODETECT, IDOK}),
                         caseName<StillControlCase>);

// ---- The whole first start by keys alone: Game.exe hands over to the utility, which opens
// with the adapter's automatic settings (fittingProfileView(): 1024x768 at 75, VSync, full HDR,
// 2X, 8X, high textures and lights) and sound of high quality, as there is no "scfg.xml".

class FirstStartByKeys : public KeyboardEndToEnd {
protected:
    FirstStartByKeys() { prepareFirstStart(); }

    void startGameWithTheSheetInFront() {
        ASSERT_NO_FATAL_FAILURE(startGame());
        ASSERT_NO_FATAL_FAILURE(expectForeground());
        ASSERT_EQ(VideoPageView::of(page()), fittingProfileView());
    }

    // Changes a setting of every kind on both pages, each with the keys a player uses, and goes
    // back to the first page.
    void changeSettingsByKeys() const {
        expectFocusOn(IDC_RESOLUTION);
        selectByKey(IDC_RESOLUTION, kUp, 0);  // 800x600, which has only the rate 60
        tabTo(IDC_REFRESH_RATE);
        selectByKey(IDC_REFRESH_RATE, kDown, 1);  // 60
        tabTo(IDC_VSYNC);
        pressKeyUntil({VK_SPACE}, [&] { return !page().checked(IDC_VSYNC); });
        tabTo(IDC_HDR);
        selectByKey(IDC_HDR, kUp, 1);  // simple HDR, with 3 antialiasing levels
        tabTo(IDC_ANTIALIASING);
        stepByKey(IDC_ANTIALIASING_SPIN, kUp, 2);  // 4X
        tabTo(IDC_ANISOTROPY);
        stepByKey(IDC_ANISOTROPY_SPIN, kDown, 2);  // 4X
        tabTo(IDC_TEXTURE_QUALITY);
        selectByKey(IDC_TEXTURE_QUALITY, kUp, 0);  // low
        tabTo(IDC_LIGHT_QUALITY);
        selectByKey(IDC_LIGHT_QUALITY, kUp, 1);  // medium
        EXPECT_EQ(VideoPageView::of(page()), (VideoPageView{L"800x600", 60, false, 1, L"4X", L"4X", 0, 1}));

        changePage(kNextPage);
        expectFocusOn(IDC_SOUND_HIGH);
        pressKeyUntil(kDown, [&] { return page().checked(IDC_SOUND_LOW); });
        EXPECT_FALSE(page().checked(IDC_SOUND_HIGH));

        changePage(kPreviousPage);
        EXPECT_EQ(sheet->currentTab(), 0);
        expectFocusOn(IDC_RESOLUTION);
    }
};

TEST_F(FirstStartByKeys, EnterSavesExactlyTheChangedSettingsAndTheGameRuns) {
    ASSERT_NO_FATAL_FAILURE(startGameWithTheSheetInFront());
    changeSettingsByKeys();
    pressKey({VK_RETURN});
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game->finish().empty());
    EXPECT_EQ(game->exitCode(), 0);

    RendererFile changed;
    changed.width = 800;
    changed.height = 600;
    changed.refreshRate = 60;
    changed.antialiasing = 2;
    changed.anisotropy = 4;
    changed.textureQuality = 1;
    changed.lightmapQuality = 1;
    // The file had no HDR: the simple HDR chosen is appended.
    EXPECT_EQ(folder->readData(L"rcfg.xml"), changed.bytes({"\t<HDR simple=\"1\" />"}));
    EXPECT_EQ(folder->readShared(L"scfg.xml"), soundFile("22"));
    EXPECT_EQ(folder->readData(L"scfg.xml"), std::nullopt);
    EXPECT_EQ(folder->firstRun(), 0u);
    EXPECT_EQ(linesStartingWith(folder->moduleRecord(), {L"run"}).size(), 1u);
}

TEST_F(FirstStartByKeys, EscapeEndsWithoutWritingAnything) {
    ASSERT_NO_FATAL_FAILURE(startGameWithTheSheetInFront());
    changeSettingsByKeys();
    pressKey({VK_ESCAPE});
    EXPECT_TRUE(utility->finish().empty());
    EXPECT_TRUE(game->finish().empty());

    EXPECT_EQ(folder->readData(L"rcfg.xml"), RendererFile{}.bytes());
    EXPECT_EQ(folder->readData(L"scfg.xml"), std::nullopt);
    EXPECT_EQ(folder->readShared(L"rcfg.xml"), std::nullopt);
    EXPECT_EQ(folder->readShared(L"scfg.xml"), std::nullopt);
    EXPECT_EQ(folder->firstRun(), std::nullopt);
    EXPECT_TRUE(linesStartingWith(folder->moduleRecord(), {L"createGameModule", L"run"}).empty());
}

}  // namespace
