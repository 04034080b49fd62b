#include "framework/PropertyPage.h"

#include "framework/PropertySheet.h"
#include "framework/Resources.h"

CPropertyPage::CPropertyPage(UINT templateId) : m_psp() {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEW(templateId);
    m_psp.pfnDlgProc = PageProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
}

CPropertySheet* CPropertyPage::GetParentSheet() const {
    return static_cast<CPropertySheet*>(GetParent());
}

INT_PTR CALLBACK CPropertyPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return dispatchMessage(hwnd, message, wParam, lParam);
    // The system passes its copy of m_psp, whose lParam is the page object.
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
    CPropertySheet::attachSheetInCreation(::GetParent(hwnd));
    return page->initDialog(hwnd);
}

INT_PTR CPropertyPage::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_APPLY:
            OnOK();
            // lParam: the OK button, rather than Apply, sent it.
            if (reinterpret_cast<PSHNOTIFY*>(lParam)->lParam)
                GetParentSheet()->m_bConfirmed = true;
            return notifyResult(PSNRET_NOERROR);
        case PSN_RESET:
            OnCancel();
            return notifyResult(0);
        }
    }
    return CDialog::OnDialogMessage(message, wParam, lParam);
}
