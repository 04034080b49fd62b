/*
 * Opens the settings dialog over a fake model and lets tests work its video page as a user would.
 * A test calls open first, since the other helpers send window messages to controls that exist
 * only from then on. The reading helpers return what the controls show, and the acting ones send
 * what a user's choice, key press or click would cause.
 */
#include "SettingsDialog.h"

#include <commctrl.h>

#include "support/HiddenSheet.h"

SettingsDialogTest::SettingsDialogTest() {
    // Registers the common control classes; a dialog template that uses an unregistered class
    // cannot be created.
    InitCommonControls();
    model.fake.sizes = {{800, 600}, {1024, 768}, {1280, 1024}};
    // The rates differ from size to size, so a rate list that did not follow a change of size
    // shows.
    model.fake.rates = {{{800, 600}, {60, 75}}, {{1024, 768}, {75, 100}}, {{1280, 1024}, {60}}};
}

SettingsDialogTest::~SettingsDialogTest() {
    if (dialog)
        dialog->DestroyWindow();
}

void SettingsDialogTest::open(const ConfigSwitches& switches) {
    dialog = std::make_unique<CConfigDlg>(&model, switches);
    // A failure here returns from open only, and the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_NE(dialog->Create(kHiddenSheet), nullptr);
}

std::vector<std::wstring> SettingsDialogTest::items(int listId) const {
    std::vector<std::wstring> texts;
    const int count = static_cast<int>(SendDlgItemMessageW(videoPage(), listId, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        wchar_t itemText[64] = {};
        // CB_GETLBTEXT is not told the size of the buffer, so item texts have to stay below 64
        // characters.
        SendDlgItemMessageW(videoPage(), listId, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(itemText));
        texts.emplace_back(itemText);
    }
    return texts;
}

std::vector<DWORD_PTR> SettingsDialogTest::itemData(int listId) const {
    std::vector<DWORD_PTR> data;
    const int count = static_cast<int>(SendDlgItemMessageW(videoPage(), listId, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item)
        data.push_back(SendDlgItemMessageW(videoPage(), listId, CB_GETITEMDATA, item, 0));
    return data;
}

// Index of the selected item, or CB_ERR (-1) when none is selected.
int SettingsDialogTest::selection(int listId) const {
    return static_cast<int>(SendDlgItemMessageW(videoPage(), listId, CB_GETCURSEL, 0, 0));
}

std::wstring SettingsDialogTest::text(int id) const {
    wchar_t buffer[128] = {};
    GetDlgItemTextW(videoPage(), id, buffer, 128);
    return buffer;
}

std::wstring SettingsDialogTest::selectedText(int listId) const {
    const int selected = selection(listId);
    // Without a selection the index is negative and must not reach the vector.
    return selected < 0 ? L"" : items(listId)[selected];
}

std::pair<int, int> SettingsDialogTest::range(int spinId) const {
    // Both limits start at -1, so a control that does not answer gives {-1, -1}.
    int lower = -1;
    int upper = -1;
    SendDlgItemMessageW(videoPage(), spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                        reinterpret_cast<LPARAM>(&upper));
    return {lower, upper};
}

int SettingsDialogTest::position(int spinId) const {
    return static_cast<int>(SendDlgItemMessageW(videoPage(), spinId, UDM_GETPOS32, 0, 0));
}

void SettingsDialogTest::choose(int listId, int index) const {
    SendDlgItemMessageW(videoPage(), listId, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL sends no notification; a user's choice does.
    SendMessageW(videoPage(), WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(videoPage(), listId)));
}

void SettingsDialogTest::pressKey(int fieldId, UINT key, int count) const {
    HWND field = GetDlgItem(videoPage(), fieldId);
    for (int i = 0; i < count; ++i) {
        SendMessageW(field, WM_KEYDOWN, key, 1);
        // The top two bits mark a key that was down and is now released, and the low bit a repeat
        // count of 1, as in a real WM_KEYUP.
        SendMessageW(field, WM_KEYUP, key, 0xC0000001);
    }
}

// Takes the page as a parameter, so buttons outside the video page can be clicked too. BM_CLICK
// makes the button notify its parent as a mouse click does.
void SettingsDialogTest::click(HWND page, int buttonId) const {
    SendMessageW(GetDlgItem(page, buttonId), BM_CLICK, 0, 0);
}
