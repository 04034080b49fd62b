#include "framework/PropertySheet.h"

#include "framework/MessageBox.h"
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
    page->setOwner(*this);
    m_pages.push_back(page);
}

void CPropertySheet::pageWindowMade(HWND sheetWindow) {
    if (m_hWnd == nullptr)
        Attach(sheetWindow);
}

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT message, LPARAM lParam) {
    // The system's callback and each page's WM_INITDIALOG attach the sheet, whichever comes
    // first.
    if (message == PSCB_INITIALIZED && sheetInCreation != nullptr)
        sheetInCreation->pageWindowMade(hwnd);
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

const CPropertyPage* CPropertySheet::lastPageWithWindow() const {
    for (auto page = m_pages.rbegin(); page != m_pages.rend(); ++page) {
        if ((*page)->m_hWnd != nullptr)
            return *page;
    }
    return nullptr;
}

LRESULT CPropertySheet::pageApplied(const CPropertyPage& page, bool byOk) {
    if (!byOk || &page != lastPageWithWindow())
        return PSNRET_NOERROR;
    m_confirmed = CallShowingError(MB_ICONSTOP, [this] { OnOK(); });
    return m_confirmed ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
}

INT_PTR CPropertySheet::createModeless() {
    // The system copies the page headers when the sheet is created.
    m_pageHeaders.clear();
    for (CPropertyPage* page : m_pages)
        m_pageHeaders.push_back(page->m_psp);
    PROPSHEETHEADERW header = m_psh;
    header.dwFlags |= PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_MODELESS;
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
    // The system's own modal loop hands keys to the dialog manager alone, which takes Ctrl+Tab
    // for Tab: the sheet runs modeless, under a loop that offers every message to the sheet.
    if (Create() == nullptr)
        return IDCANCEL;
    const HWND owner = m_psh.hwndParent;
    if (owner != nullptr)
        EnableWindow(owner, FALSE);
    runModalLoop();
    if (owner != nullptr)
        EnableWindow(owner, TRUE);
    DestroyWindow();
    return m_confirmed ? IDOK : IDCANCEL;
}

void CPropertySheet::runModalLoop() const {
    // OK and Cancel leave a modeless sheet open, without a current page.
    for (HWND page = currentPage(); page != nullptr; page = currentPage()) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // Whoever runs the loop outside the sheet ends on it too.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0)
            return;
        // The sheet takes Ctrl+(Shift+)Tab and Ctrl+Page Up/Down for its pages and hands the
        // rest of its keys to the dialog manager.
        if (!SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&message))) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        keepFocusOnShownPage(page);
    }
}

void CPropertySheet::keepFocusOnShownPage(HWND previousPage) const {
    // A page changed by key is hidden with the focus still in it, where keys would change what
    // the player no longer sees: the focus moves to the first control of the page shown.
    const HWND page = currentPage();
    if (page == nullptr || page == previousPage || !IsChild(previousPage, GetFocus()))
        return;
    const HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    if (first != nullptr)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

HWND CPropertySheet::Create(DWORD style) {
    m_createStyle = style;
    const INT_PTR window = createModeless();
    m_createStyle = static_cast<DWORD>(-1);
    if (window <= 0)
        return nullptr;
    if (m_hWnd == nullptr)
        Attach(reinterpret_cast<HWND>(window));
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    OnShown();
    return m_hWnd;
}

void CPropertySheet::DestroyWindow() {
    if (m_hWnd != nullptr)
        ::DestroyWindow(Detach());
}
