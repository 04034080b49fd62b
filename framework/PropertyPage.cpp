#include "framework/PropertyPage.h"

#include "framework/MessageBox.h"
#include "framework/PageOwner.h"
#include "framework/Resources.h"

CPropertyPage::CPropertyPage(UINT templateId) : m_psp() {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEW(templateId);
    m_psp.pfnDlgProc = PageProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
}

INT_PTR CALLBACK CPropertyPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return dispatchMessage(hwnd, message, wParam, lParam);
    // The system passes its copy of m_psp, whose lParam is the page object.
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
    page->m_owner->pageWindowMade(::GetParent(hwnd));
    return page->initDialog(hwnd);
}

INT_PTR CPropertyPage::OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_APPLY:
            // lParam: the OK button, rather than Apply, sent it.
            return notifyResult(apply(reinterpret_cast<PSHNOTIFY*>(lParam)->lParam != 0));
        case PSN_RESET:
            OnCancel();
            return notifyResult(0);
        }
    }
    return CDialog::OnDialogMessage(message, wParam, lParam);
}

LRESULT CPropertyPage::apply(bool byOk) {
    if (!CallShowingError(MB_ICONSTOP, [this] { OnOK(); })) {
        // The pages before this one have handed over their part already: the sheet must not
        // count as confirmed, and it stays open at this page (the pages after it are not
        // asked), so that the user can try again or cancel.
        m_owner->pageFailed();
        return PSNRET_INVALID;
    }
    return m_owner->pageApplied(*this, byOk);
}
