/*
 * Attaches a control object to its dialog item and records it for unbinding.
 */
#include "framework/DataExchange.h"

#include <stdexcept>
#include <string>

#include "framework/Wnd.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // Later passes skip a bound control, so it is listed only once.
    if (control.m_hWnd != nullptr)
        return;
    HWND item = pDX->m_pDlgWnd->GetDlgItem(id);
    if (item == nullptr)
        throw std::logic_error("DDX_Control: the dialog has no control " + std::to_string(id));
    control.Attach(item);
    pDX->addBoundControl(control);
}
