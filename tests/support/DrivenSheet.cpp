#include "support/DrivenSheet.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include "support/DesktopWindows.h"
#include "support/RemoteMemory.h"
#include "support/WindowMessages.h"

const wchar_t* const kSettingsCaption = L"Gloamery (Orvenna) - Konfigurace";

namespace {

const DWORD kPollMs = 50;
const DWORD kTimeLimitMs = 60000;
const DWORD kActivationTimeMs = 5000;
const int kTabTextCapacity = 128;

// The window that has the keyboard focus in the thread of `window`, else `window`.
HWND focusOf(HWND window) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof(thread);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus != nullptr)
        return thread.hwndFocus;
    return window;
}

// A new window becomes the foreground window a little after it shows. Its activation moves the
// keyboard focus, and a click that comes in between loses the mouse capture and so the click:
// the sheet is driven only once it is active.
void waitUntilForeground(HWND window) {
    for (DWORD waited = 0; GetForegroundWindow() != window && waited < kActivationTimeMs; waited += kPollMs)
        Sleep(kPollMs);
}

}  // namespace

DrivenSheet DrivenSheet::waitFor(const WatchedProcess& process, const wchar_t* caption) {
    for (DWORD waited = 0; process.running() && waited < kTimeLimitMs; waited += kPollMs) {
        for (HWND window : topLevelWindows(process.id(), L"#32770")) {
            if (isMessageBox(window)) {
                // A box that nobody expected would hold the sheet back until the time limit.
                ADD_FAILURE() << "a message box came instead of the sheet: "
                              << ::testing::PrintToString(readMessageBox(window));
                return DrivenSheet(nullptr);
            }
            if (windowText(window) == caption) {
                waitUntilForeground(window);
                return DrivenSheet(window);
            }
        }
        Sleep(kPollMs);
    }
    ADD_FAILURE() << "no settings sheet came";
    return DrivenSheet(nullptr);
}

std::wstring DrivenSheet::caption() const { return windowText(sheet_); }

HWND DrivenSheet::tabControl() const {
    return reinterpret_cast<HWND>(sendMessageTo(sheet_, PSM_GETTABCONTROL));
}

std::vector<std::wstring> DrivenSheet::tabs() const {
    HWND tab = tabControl();
    const int count = static_cast<int>(sendMessageTo(tab, TCM_GETITEMCOUNT));
    // The tab writes into its own process: the item and its text live there.
    RemoteMemory memory(tab, sizeof(TCITEMW) + kTabTextCapacity * sizeof(wchar_t));
    std::vector<std::wstring> texts;
    for (int index = 0; index < count; ++index) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = static_cast<wchar_t*>(memory.at(sizeof(TCITEMW)));
        item.cchTextMax = kTabTextCapacity;
        memory.write(0, &item, sizeof(item));
        wchar_t text[kTabTextCapacity] = {};
        if (sendMessageTo(tab, TCM_GETITEMW, index, memory.parameter()))
            memory.read(sizeof(TCITEMW), text, sizeof(text) - sizeof(wchar_t));
        texts.push_back(text);
    }
    return texts;
}

int DrivenSheet::currentTab() const { return static_cast<int>(sendMessageTo(tabControl(), TCM_GETCURSEL)); }

void DrivenSheet::selectTab(int index) const {
    // Without the button style, moving the focus selects the tab and sends the same
    // notifications as a click.
    sendMessageTo(tabControl(), TCM_SETCURFOCUS, index);
}

DialogControls DrivenSheet::page() const {
    return DialogControls(reinterpret_cast<HWND>(sendMessageTo(sheet_, PSM_GETCURRENTPAGEHWND)));
}

int DrivenSheet::focusedControl() const {
    const HWND focus = focusOf(sheet_);
    return focus == sheet_ ? 0 : GetDlgCtrlID(focus);
}

std::vector<int> DrivenSheet::visibleButtons() const {
    std::vector<int> ids;
    for (HWND button : childWindows(sheet_, L"Button")) {
        if (GetParent(button) == sheet_ && IsWindowVisible(button))
            ids.push_back(GetDlgCtrlID(button));
    }
    return ids;
}

std::vector<SeenMessageBox> DrivenSheet::pressOk() const {
    return sendAnsweringBoxes(GetDlgItem(sheet_, IDOK), BM_CLICK);
}

void DrivenSheet::pressCancel() const { sendAnsweringBoxes(GetDlgItem(sheet_, IDCANCEL), BM_CLICK); }

void DrivenSheet::pressEscape() const {
    HWND focus = focusOf(sheet_);
    PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(focus, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
}

void DrivenSheet::closeBox() const { PostMessageW(sheet_, WM_SYSCOMMAND, SC_CLOSE, 0); }

void PrintTo(const SheetExit& exit, std::ostream* out) { *out << exit.name; }

std::vector<SheetExit> exitsWithoutOk() {
    return {{"Cancel", &DrivenSheet::pressCancel},
            {"Escape", &DrivenSheet::pressEscape},
            {"CloseBox", &DrivenSheet::closeBox}};
}
