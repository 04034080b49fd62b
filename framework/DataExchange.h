#pragma once

#include <vector>

#include <windows.h>

class CWnd;

// One pass of a dialog's data exchange (CDialog::UpdateData): DoDataExchange binds the
// dialog's control objects to its controls by id.
class CDataExchange {
public:
    // `boundControls`: where the controls bound are listed, for the dialog to unbind them.
    CDataExchange(CWnd& dialog, std::vector<CWnd*>& boundControls, bool saveAndValidate)
        : m_pDlgWnd(&dialog), m_bSaveAndValidate(saveAndValidate), m_boundControls(&boundControls) {}

    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to data; false: data to controls

    void addBoundControl(CWnd& control) { m_boundControls->push_back(&control); }

private:
    std::vector<CWnd*>* m_boundControls;
};

// Binds `control` to the dialog's control `id` on the first pass after the dialog's window
// was created; the dialog unbinds it when its window goes. Throws std::logic_error when the
// dialog has no such control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
