/*
 * Carries a dialog's messages from the system's dialog procedure to virtual handlers. initDialog
 * attaches the object before anything else, since dispatchMessage finds it only through the window
 * handle and answers FALSE until then. Both run the handlers under `guarded`, so a std::exception
 * ends in a message box.
 */
#include "framework/Dialog.h"

#include "framework/DataExchange.h"
#include "framework/MessageBox.h"

namespace {

// Exceptions must not unwind through the system's dialog code: a handler's failure is shown,
// as the original framework does, and the dialog goes on.
template <class Call>
INT_PTR guarded(Call call) {
    // Stays FALSE when `call` throws, so the system takes a failed message as not handled.
    INT_PTR result = FALSE;
    CallShowingError(MB_ICONSTOP, [&] { result = call(); });
    return result;
}

}  // namespace

void CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, m_boundControls, saveAndValidate);
    DoDataExchange(&dx);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

INT_PTR CDialog::initDialog(HWND hwnd) {
    Attach(hwnd);
    return guarded([this] { return static_cast<INT_PTR>(OnInitDialog()); });
}

INT_PTR CDialog::dispatchMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CDialog* dialog = static_cast<CDialog*>(FromHandle(hwnd));
    if (dialog == nullptr)
        return FALSE;
    return guarded([=] { return dialog->OnDialogMessage(message, wParam, lParam); });
}

INT_PTR CDialog::notifyResult(LRESULT result) {
    // A dialog procedure's own return value only says that the message was handled; with TRUE, the
    // system takes the sender's result from DWLP_MSGRESULT.
    SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CDialog::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        return OnCmdMsg(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), nullptr, nullptr);
    case WM_NOTIFY: {
        NMHDR* notify = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        if (!OnCmdMsg(WM_NOTIFY, notify->code, static_cast<UINT>(notify->idFrom), notify, &result))
            return FALSE;
        return notifyResult(result);
    }
    case WM_NCDESTROY:
        // WM_NCDESTROY is the window's last message, and the system may reuse handles afterwards:
        // an entry left behind could lead FromHandle to the wrong object.
        for (CWnd* control : m_boundControls)
            control->Detach();
        m_boundControls.clear();
        Detach();
        return FALSE;
    default:
        return FALSE;
    }
}
