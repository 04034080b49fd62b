#pragma once

#include <windows.h>

#include "framework/Wnd.h"

// A combo box control (here: drop-down lists), each item with a number of its own (item data).
class CComboBox : public CWnd {
public:
    using CWnd::CWnd;

    // The new item's index, or CB_ERR.
    int AddString(const wchar_t* text) const;
    void ResetContent() const { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // Selects item `index` (-1: none). Sends no notification, unlike a user's choice.
    int SetCurSel(int index) const;
    // The selected item, or CB_ERR (-1) when none is.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    void SetItemData(int index, DWORD_PTR data) const;
    DWORD_PTR GetItemData(int index) const;
    // Widens the open list to its widest item in the control's font, with the list's margins and
    // its scroll bar when it has more items than it shows at once; the closed control keeps its
    // width, and a list whose items fit stays as wide as the control.
    void FitDroppedWidthToItems() const;

private:
    // The width of the widest item's text in the control's font, in pixels.
    int widestItemWidth() const;
};
