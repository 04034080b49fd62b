/*
 * Measures, in pixels, the room inside a combo box's open list and the space its texts take, using
 * window messages and GDI.
 */
#include "support/DroppedList.h"

#include <algorithm>

#include <gtest/gtest.h>

int openListInsideWidth(HWND combo) {
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO parts = {};
    parts.cbSize = sizeof(parts);
    RECT inside = {};
    // When the call fails, `inside` stays all zero, so the caller gets a width of 0 besides the
    // failed test.
    if (GetComboBoxInfo(combo, &parts))
        GetClientRect(parts.hwndList, &inside);
    else
        ADD_FAILURE() << "the combo box has no list";
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return inside.right - inside.left;
}

int widestTextWidth(HWND combo, const std::vector<std::wstring>& texts) {
    HDC dc = GetDC(combo);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::wstring& text : texts) {
        SIZE extent = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        widest = std::max(widest, static_cast<int>(extent.cx));
    }
    // The font belongs to the combo box, so the device context gets its earlier font back before
    // its release.
    SelectObject(dc, previous);
    ReleaseDC(combo, dc);
    return widest;
}
