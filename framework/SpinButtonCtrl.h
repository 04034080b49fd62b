#pragma once

#include <windows.h>
#include <commctrl.h>

#include "framework/Wnd.h"

// An up-down control. Positions are read with UDM_GETPOS32, which works whatever text the
// buddy shows.
class CSpinButtonCtrl : public CWnd {
public:
    using CWnd::CWnd;

    void SetRange32(int lower, int upper) const;
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int position) const;
    int GetPos32() const;
};
