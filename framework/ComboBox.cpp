#include "framework/ComboBox.h"

#include <algorithm>
#include <string>

#include <commctrl.h>

int CComboBox::AddString(const wchar_t* text) const {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SetCurSel(int index) const {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

void CComboBox::SetItemData(int index, DWORD_PTR data) const {
    SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::widestItemWidth() const {
    HDC dc = GetDC(m_hWnd);
    // Without a font of its own the control draws in the system font, which the context has.
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    const HGDIOBJ previousFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    int widest = 0;
    for (int index = 0; index < GetCount(); ++index) {
        std::wstring text(static_cast<std::size_t>(SendMessage(CB_GETLBTEXTLEN, index)) + 1, L'\0');
        const int length =
            static_cast<int>(SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0])));
        SIZE extent = {};
        if (length > 0 && GetTextExtentPoint32W(dc, text.c_str(), length, &extent))
            widest = std::max(widest, static_cast<int>(extent.cx));
    }
    if (previousFont != nullptr)
        SelectObject(dc, previousFont);
    ReleaseDC(m_hWnd, dc);
    return widest;
}

void CComboBox::FitDroppedWidthToItems() const {
    // The list's border and the text's margin, each on both sides.
    int width = widestItemWidth() + 4 * GetSystemMetrics(SM_CXEDGE);
    // Version 6 of the common controls opens a list this many items high.
    if (GetCount() > static_cast<int>(SendMessage(CB_GETMINVISIBLE)))
        width += GetSystemMetrics(SM_CXVSCROLL);
    // A width below the control's own leaves the list as wide as the control.
    SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width));
}
