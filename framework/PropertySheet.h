#pragma once

#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "framework/PageOwner.h"
#include "framework/Wnd.h"

// A property sheet over the system's common controls: a caption, tabs for the pages added, and
// OK, Cancel (and Apply and Help unless the flags remove them). The object is attached to the
// sheet's window while it exists, so that its pages find it through their parent window.
class CPropertySheet : public CWnd, private PageOwner {
public:
    // The caption is string `captionId`; `selectPage` is the page shown first.
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CPropertyPage* page);

    // Runs the sheet until it closes, its owner disabled meanwhile: IDOK when it was confirmed,
    // IDCANCEL when it was cancelled, escaped or closed, or ended by a quit message (which is
    // posted again). Enter is OK, Escape Cancel, Ctrl+Tab and Ctrl+Shift+Tab change pages, and a
    // page changed by key takes the focus to its first control.
    INT_PTR DoModal();
    // A sheet without its own message loop (tests drive it): the window, or null. `style`
    // replaces the window style of the system's sheet template unless it is DWORD(-1). The
    // sheet is painted and OnShown has run when it returns.
    HWND Create(DWORD style = static_cast<DWORD>(-1));
    void DestroyWindow();
    // PSBTN_OK, PSBTN_CANCEL, ... as if the user pressed it.
    void PressButton(int button) const { SendMessage(PSM_PRESSBUTTON, button); }
    // Shows the tab of page `index` (creating its window when it has none yet).
    void SetActivePage(int index) const { SendMessage(PSM_SETCURSEL, index); }

    // What the sheet hands to the system (PSH_* flags in dwFlags). By default the sheet has
    // the Apply and Help buttons.
    PROPSHEETHEADERW m_psh;
    // True once OK (not Apply) reached every page whose window exists, none of them failed and
    // the sheet's own OnOK went through: only then did the pages hand over all they hold.
    bool IsConfirmed() const { return m_confirmed; }

protected:
    // The sheet's part of OK, once every page whose window exists has taken it (the settings
    // utility saves here). An exception is shown and keeps the sheet open and unconfirmed, on
    // the page the user is at, as a page that refuses OK does.
    virtual void OnOK() {}
    // Once the sheet and its first page are made and painted, before any message reaches them:
    // the place for slow work whose results the pages show, so that the user sees the sheet at
    // once and nothing reads the pages before the work is done.
    virtual void OnShown() {}

private:
    void pageWindowMade(HWND sheetWindow) override;
    LRESULT pageApplied(const CPropertyPage& page, bool byOk) override;
    void pageFailed() override { m_confirmed = false; }
    // The last page whose window exists: the system hands OK to the pages in order.
    const CPropertyPage* lastPageWithWindow() const;

    // The sheet's window (a value of 0 or less when none was made).
    INT_PTR createModeless();
    // Until OK or Cancel ends the sheet, or a quit message comes (posted again).
    void runModalLoop() const;
    void keepFocusOnShownPage(HWND previousPage) const;
    HWND currentPage() const { return reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND)); }
    static int CALLBACK SheetCallback(HWND hwnd, UINT message, LPARAM lParam);

    bool m_confirmed = false;
    DWORD m_createStyle = static_cast<DWORD>(-1);
    std::wstring m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::vector<PROPSHEETPAGEW> m_pageHeaders;
};
