#pragma once

#include <windows.h>

class CPropertyPage;

// The sheet as its pages reach it (CPropertySheet): a page tells it when its window is made and
// how OK went for the page.
class PageOwner {
public:
    // The page's window was made in `sheetWindow`, which may come before the system's callback
    // of the sheet's creation: the sheet attaches to it if it is not attached yet.
    virtual void pageWindowMade(HWND sheetWindow) = 0;
    // A page took OK or Apply; after the last page that OK reaches, the sheet's OnOK. The result
    // of the page's notification.
    virtual LRESULT pageApplied(const CPropertyPage& page, bool byOk) = 0;
    // A page whose OnOK failed leaves the sheet unconfirmed.
    virtual void pageFailed() = 0;

protected:
    ~PageOwner() = default;
};
