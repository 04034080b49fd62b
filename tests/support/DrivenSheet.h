#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <windows.h>

#include "support/DialogControls.h"
#include "support/WatchedProcess.h"

// The settings utility's caption.
extern const wchar_t* const kSettingsCaption;
// The control id of a sheet's tabs.
const int kTabControl = 0x3020;

// A property sheet of another process, driven as a user drives it: its tabs, its buttons, its
// current page, the Escape key and the close box.
class DrivenSheet {
public:
    // Waits for the visible sheet with `caption` of the process; not found() (and the test
    // failed) when the process ends, shows a message box first, or shows no sheet in time.
    static DrivenSheet waitFor(const WatchedProcess& process, const wchar_t* caption = kSettingsCaption);

    bool found() const { return sheet_ != nullptr; }
    HWND window() const { return sheet_; }
    std::wstring caption() const;

    std::vector<std::wstring> tabs() const;
    int currentTab() const;
    // Switches to the tab as a click on it does: the sheet hears the tab's change notifications.
    void selectTab(int index) const;
    DialogControls page() const;
    // The id of the control that has the keyboard focus (the sheet's own: IDOK, IDCANCEL,
    // kTabControl); 0 when none has.
    int focusedControl() const;

    // The ids of the sheet's own visible buttons (IDOK, IDCANCEL, Apply 0x3021, IDHELP), in
    // the order of the window list.
    std::vector<int> visibleButtons() const;
    // Press OK or Cancel with the mouse. OK returns the message boxes it brought, each answered
    // with OK.
    std::vector<SeenMessageBox> pressOk() const;
    void pressCancel() const;
    // Escape pressed where the keyboard focus is.
    void pressEscape() const;
    // The window's close box.
    void closeBox() const;

private:
    explicit DrivenSheet(HWND sheet) : sheet_(sheet) {}
    HWND tabControl() const;

    HWND sheet_;
};

// A way to leave a sheet without OK, for tables of test cases.
struct SheetExit {
    const char* name;
    void (DrivenSheet::*leave)() const;
};

void PrintTo(const SheetExit& exit, std::ostream* out);

// Cancel, Escape and the close box.
std::vector<SheetExit> exitsWithoutOk();
