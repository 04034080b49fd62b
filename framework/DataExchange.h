#pragma once

#include <windows.h>

class CDialog;
class CWnd;

// One pass of a dialog's data exchange (CDialog::UpdateData): DoDataExchange binds the
// dialog's control objects to its controls by id.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_pDlgWnd(&dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to data; false: data to controls
};

// Binds `control` to the dialog's control `id` on the first pass after the dialog's window
// was created; the dialog unbinds it when its window goes. Throws std::logic_error when the
// dialog has no such control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
