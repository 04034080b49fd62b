#pragma once

#include <windows.h>
#include <commctrl.h>

#include "framework/Dialog.h"

class PageOwner;

// A page of a property sheet over a dialog template, whose caption is the page's tab. The
// system creates the page's window when its tab is first shown; OK calls OnOK of every page
// whose window exists (an OnOK that throws is shown and keeps the sheet open), then the sheet's
// own OnOK; Cancel (and Escape, and the close box) OnCancel.
class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId);

    // The sheet the page was added to (AddPage calls it).
    void setOwner(PageOwner& owner) { m_owner = &owner; }

    // What the sheet hands to the system for this page (PSP_* flags in dwFlags).
    PROPSHEETPAGEW m_psp;

protected:
    INT_PTR OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // OK or Apply reached the page: OnOK, then the sheet told; the notification's result.
    LRESULT apply(bool byOk);
    static INT_PTR CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    PageOwner* m_owner = nullptr;
};
