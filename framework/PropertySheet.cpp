#include "framework/PropertySheet.h"

#include "framework/PropertyPage.h"
#include "framework/Resources.h"

namespace {

// The head of a DLGTEMPLATEEX, which the system headers do not declare.
struct DialogTemplateExHead {
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
};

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

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == PSCB_INITIALIZED)
        attachSheetInCreation(hwnd);
    if (message == PSCB_PRECREATE && sheetInCreation != nullptr &&
        sheetInCreation->m_createStyle != static_cast<DWORD>(-1)) {
        // The template is a DLGTEMPLATEEX when its second word is 0xFFFF.
        auto* words = reinterpret_cast<WORD*>(lParam);
        if (words[1] == 0xFFFF)
            reinterpret_cast<DialogTemplateExHead*>(lParam)->style = sheetInCreation->m_createStyle;
        else
            reinterpret_cast<DLGTEMPLATE*>(lParam)->style = sheetInCreation->m_createStyle;
    }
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

    m_confirmed = false;
    sheetInCreation = this;
    const INT_PTR result = PropertySheetW(&header);
    sheetInCreation = nullptr;
    return result;
}

INT_PTR CPropertySheet::DoModal() {
    run(0);
    // The window is gone by now.
    Detach();
    return m_confirmed ? IDOK : IDCANCEL;
}

HWND CPropertySheet::Create(DWORD style) {
    m_createStyle = style;
    const INT_PTR window = run(PSH_MODELESS);
    m_createStyle = static_cast<DWORD>(-1);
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
