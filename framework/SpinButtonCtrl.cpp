/*
 * Reads and sets an up-down control's range and position through its 32-bit messages.
 */
#include "framework/SpinButtonCtrl.h"

void CSpinButtonCtrl::SetRange32(int lower, int upper) const {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

// The control writes through both pointers before SendMessage returns.
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

// Returns the position the control had before.
int CSpinButtonCtrl::SetPos32(int position) const {
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(position)));
}

int CSpinButtonCtrl::GetPos32() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
