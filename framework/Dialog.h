#pragma once

#include <vector>

#include <windows.h>

#include "framework/Wnd.h"

class CDataExchange;

// A dialog object: initialisation, data exchange, OK and Cancel, and the message map. The
// dialog procedure of whoever creates the window (a property sheet for its pages) hands
// WM_INITDIALOG to initDialog and every later message to dispatchMessage.
class CDialog : public CWnd {
public:
    // One data exchange pass (DoDataExchange); `saveAndValidate`: controls to data.
    void UpdateData(bool saveAndValidate = true);

    // UpdateData(false); TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK() {}
    virtual void OnCancel() {}

protected:
    virtual void DoDataExchange(CDataExchange*) {}

    // Attaches the object to `hwnd` and runs OnInitDialog; the result of WM_INITDIALOG.
    INT_PTR initDialog(HWND hwnd);
    // A message to the window of an attached dialog object: the dialog procedure's result.
    static INT_PTR dispatchMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND and WM_NOTIFY through the message map (WM_NOTIFY's result in
    // DWLP_MSGRESULT); WM_NCDESTROY detaches the object and its bound controls.
    virtual INT_PTR OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // For WM_NOTIFY: the result goes back to the sender through DWLP_MSGRESULT.
    INT_PTR notifyResult(LRESULT result);

private:
    // Bound by DDX_Control: detached together with this dialog's window.
    std::vector<CWnd*> m_boundControls;
};
