// The settings sheet and its sound page over a test model.

#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "SettingsDialog.h"
#include "config/resource.h"

namespace {

class SettingsSheet : public SettingsDialogTest {};

// Text longer than 127 characters is cut to fit the buffer with its terminating zero, and a window
// without text gives an empty string.
std::wstring windowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

TEST_F(SettingsSheet, HasItsCaptionTwoTabsAndOnlyOkAndCancel) {
    open();
    EXPECT_EQ(windowText(dialog->m_hWnd), L"Gloamery (Orvenna) - Konfigurace");

    HWND tabs = reinterpret_cast<HWND>(dialog->SendMessage(PSM_GETTABCONTROL));
    std::vector<std::wstring> tabTexts;
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        wchar_t tabText[32] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = tabText;
        item.cchTextMax = 32;
        SendMessageW(tabs, TCM_GETITEMW, tab, reinterpret_cast<LPARAM>(&item));
        tabTexts.emplace_back(tabText);
    }
    EXPECT_EQ(tabTexts, (std::vector<std::wstring>{L"Obraz", L"Zvuk"}));

    std::vector<std::wstring> shownButtons;
    // Each call continues the search after the child found before, so the loop meets the sheet's
    // direct children of class "Button" one after another until the search returns null.
    for (HWND child = FindWindowExW(dialog->m_hWnd, nullptr, L"Button", nullptr); child != nullptr;
         child = FindWindowExW(dialog->m_hWnd, child, L"Button", nullptr)) {
        // The style bit is read because the sheet itself is not shown: IsWindowVisible would
        // answer false for a child of a hidden parent.
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)
            shownButtons.push_back(windowText(child));
    }
    EXPECT_EQ(shownButtons, (std::vector<std::wstring>{L"OK", L"Cancel"}));
}

// Without PSH_NOCONTEXTHELP, Windows puts a "?" into the caption of every sheet.
TEST_F(SettingsSheet, AsksForNoApplyNoHelpAndNoContextHelp) {
    // The sheet object is only constructed here. Its flags can be read from m_psh without creating
    // a window.
    const CConfigDlg sheet(&model, ConfigSwitches());
    const DWORD chosen = PSH_HASHELP | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    // PSH_HASHELP is in the mask but not in the expected value, so the comparison fails if that
    // flag is set.
    EXPECT_EQ(sheet.m_psh.dwFlags & chosen, static_cast<DWORD>(PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP));
}

TEST_F(SettingsSheet, SoundPageShowsTheModelsQuality) {
    for (bool high : {false, true}) {
        model.highSoundQuality = high;
        open();
        // The page's window does not exist until its tab is first shown, so audioPage() would be
        // null without this.
        dialog->SetActivePage(1);
        EXPECT_EQ(IsDlgButtonChecked(audioPage(), IDC_SOUND_HIGH), high ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(audioPage(), IDC_SOUND_LOW), high ? BST_UNCHECKED : BST_CHECKED);
        // The second pass opens a new sheet over the changed model, so the first one is taken down
        // here.
        dialog->DestroyWindow();
    }
}

TEST_F(SettingsSheet, SoundPageWritesTheChosenQualityOnOk) {
    // Starting from low makes the high value after OK the result of the click.
    model.highSoundQuality = false;
    open();
    dialog->SetActivePage(1);
    click(audioPage(), IDC_SOUND_HIGH);
    pressOk();
    EXPECT_TRUE(model.highSoundQuality);
    EXPECT_EQ(model.saves, 1);
    EXPECT_TRUE(dialog->IsConfirmed());
}

TEST_F(SettingsSheet, SoundQualityStaysWhenItsTabWasNeverShown) {
    model.highSoundQuality = false;
    open();
    pressOk();
    // A null window proves that the page was never created, so OK had no buttons to read and had
    // to leave the model's value alone.
    EXPECT_EQ(audioPage(), nullptr);
    EXPECT_FALSE(model.highSoundQuality);
}

TEST_F(SettingsSheet, SoundPageWritesNothingOnCancel) {
    model.highSoundQuality = false;
    open();
    dialog->SetActivePage(1);
    // The click makes the page differ from the model, so a page that wrote on Cancel would be
    // noticed.
    click(audioPage(), IDC_SOUND_HIGH);
    dialog->PressButton(PSBTN_CANCEL);
    EXPECT_FALSE(model.highSoundQuality);
    EXPECT_EQ(model.saves, 0);
}

}  // namespace
