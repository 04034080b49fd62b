#include "framework/PropertySheet.h"

#include "framework/PropertyPage.h"
#include "framework/Resources.h"

namespace {

// The sheet whose window the system is creating on this (the only user-interface) thread.
CPropertySheet* sheetInCreation = nullptr;

}  // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_psh(), m_caption(LoadResourceString(captionId)) {
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_HASHELP;
    m_psh.hwndParent = parent == nullptr ? nullptr : parent->m_hWnd;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.nStartPage = selectPage;
    m_psh.pfnCallback = SheetCallback;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
}

void CPropertySheet::attachSheetInCreation(HWND hwnd) {
    if (sheetInCreation != nullptr && sheetInCreation->m_hWnd == nullptr)
        sheetInCreation->Attach(hwnd);
}

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED)
        attachSheetInCreation(hwnd);
    return 0;
}

INT_PTR CPropertySheet::run(DWORD extraFlags) {
    // The system copies the page headers when the sheet is created.
    m_pageHeaders.clear();
    for (CPropertyPage* page : m_pages)
        m_pageHeaders.push_back(page->m_psp);
    PROPSHEETHEADERW header = m_psh;
    header.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK | extraFlags;
    header.pfnCallback = SheetCallback;
    header.pszCaption = m_caption.c_str();
    header.nPages = static_cast<UINT>(m_pageHeaders.size());
    header.ppsp = m_pageHeaders.data();

    m_bApplied = false;
    sheetInCreation = this;
    const INT_PTR result = PropertySheetW(&header);
    sheetInCreation = nullptr;
    return result;
}

INT_PTR CPropertySheet::DoModal() {
    run(0);
    // The window is gone by now.
    Detach();
    return m_bApplied ? IDOK : IDCANCEL;
}

HWND CPropertySheet::Create() {
    const INT_PTR window = run(PSH_MODELESS);
    if (window <= 0)
        return nullptr;
    if (m_hWnd == nullptr)
        Attach(reinterpret_cast<HWND>(window));
    return m_hWnd;
}

void CPropertySheet::DestroyWindow() {
    if (m_hWnd != nullptr)
        ::DestroyWindow(Detach());
}
