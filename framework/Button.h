#pragma once

#include <windows.h>

#include "framework/Wnd.h"

// A button control: push button, check box or radio button.
class CButton : public CWnd {
public:
    using CWnd::CWnd;

    // BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int state) const { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
};
