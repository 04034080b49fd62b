/*
 * Reads and operates the controls of a dialog by control id, using the messages the controls
 * themselves understand. Each method first turns the id into a window through control, which
 * records a test failure for an unknown id. Where a message fills a structure by pointer, the data
 * goes through memory reached by RemoteMemory.
 */
#include "support/DialogControls.h"

#include <cstdlib>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "foundation/Utf8.h"
#include "support/DesktopWindows.h"
#include "support/RemoteMemory.h"
#include "support/WindowMessages.h"

std::vector<std::wstring> ComboState::texts() const {
    std::vector<std::wstring> result;
    for (const ComboItem& item : items)
        result.push_back(item.text);
    return result;
}

bool operator==(const ComboItem& a, const ComboItem& b) { return a.text == b.text && a.data == b.data; }

bool operator==(const UpDownState& a, const UpDownState& b) {
    return a.lowest == b.lowest && a.highest == b.highest && a.position == b.position;
}

void PrintTo(const ComboItem& item, std::ostream* out) {
    *out << "\"" << toUtf8(item.text) << "\"/" << item.data;
}

void PrintTo(const UpDownState& state, std::ostream* out) {
    *out << state.lowest << ".." << state.highest << " at " << state.position;
}

HWND DialogControls::control(int id) const {
    HWND window = GetDlgItem(dialog_, id);
    if (window == nullptr)
        ADD_FAILURE() << "no control " << id;
    // A missing control still returns null after the failure is recorded, so the calling method
    // carries on.
    return window;
}

ComboState DialogControls::combo(int id) const {
    HWND list = control(id);
    ComboState state;
    // An error result is -1, which leaves the loop below without a round and the list empty.
    const int count = static_cast<int>(sendMessageTo(list, CB_GETCOUNT));
    for (int index = 0; index < count; ++index) {
        // The system carries the item text across processes, as it does for window texts.
        wchar_t text[256] = {};
        // CB_GETLBTEXT takes no buffer size, so the length is checked first. 255 characters fit
        // with the terminator; an item of 256 or more, or an error of -1, is listed with an empty
        // text.
        const LRESULT length = sendMessageTo(list, CB_GETLBTEXTLEN, index);
        if (length >= 0 && length < 256)
            sendMessageTo(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        state.items.push_back({text, sendMessageTo(list, CB_GETITEMDATA, index)});
    }
    // Is -1 when no item is selected.
    state.selection = static_cast<int>(sendMessageTo(list, CB_GETCURSEL));
    return state;
}

void DialogControls::choose(int id, int index) const {
    HWND list = control(id);
    sendMessageTo(list, CB_SETCURSEL, index);
    // Setting the selection tells nobody; a user's choice notifies the dialog.
    sendMessageTo(dialog_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// The indeterminate state of a three-state box counts as not checked.
bool DialogControls::checked(int id) const { return sendMessageTo(control(id), BM_GETCHECK) == BST_CHECKED; }

std::vector<SeenMessageBox> DialogControls::click(int id) const {
    return sendAnsweringBoxes(control(id), BM_CLICK);
}

UpDownState DialogControls::upDown(int id) const {
    HWND upDown = control(id);
    // The control writes both limits through pointers, which must be valid in its own process: the
    // lowest at offset 0, the highest one int further.
    RemoteMemory range(upDown, 2 * sizeof(int));
    sendMessageTo(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(range.at(0)),
                  range.parameter(sizeof(int)));
    UpDownState state;
    state.lowest = range.read<int>(0);
    state.highest = range.read<int>(sizeof(int));
    state.position = static_cast<int>(sendMessageTo(upDown, UDM_GETPOS32));
    return state;
}

void DialogControls::step(int id, int steps) const {
    // The keys go to the buddy, the window paired with the up-down control, not to the control
    // itself.
    HWND buddy = reinterpret_cast<HWND>(sendMessageTo(control(id), UDM_GETBUDDY));
    if (buddy == nullptr) {
        ADD_FAILURE() << "up-down control " << id << " has no buddy";
        return;
    }
    // The sign picks the key and the size the number of presses: -3 sends VK_DOWN three times, 0
    // sends nothing.
    const WPARAM key = steps > 0 ? VK_UP : VK_DOWN;
    // Bit 0 is a repeat count of 1 and the scan code starts at bit 16: scan code 0x48 gives
    // 0x00480001.
    const LPARAM pressed =
        1 | static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC) << 16);
    // Bits 30 and 31 mark a key that was down and is now let go: 0x00480001 becomes 0xC0480001.
    const LPARAM released = pressed | static_cast<LPARAM>(0xC0000000u);
    for (int done = 0; done < std::abs(steps); ++done) {
        sendMessageTo(buddy, WM_KEYDOWN, key, pressed);
        sendMessageTo(buddy, WM_KEYUP, key, released);
    }
}

std::wstring DialogControls::text(int id) const { return windowText(control(id)); }
