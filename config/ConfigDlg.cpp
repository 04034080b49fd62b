#include "config/ConfigDlg.h"

#include "config/resource.h"

CConfigDlg::CConfigDlg(SettingsModel* model)
    : CPropertySheet(IDS_SHEET_CAPTION), model(model) {
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&videoPage);
    AddPage(&audioPage);
}

SettingsModel& modelOf(const CPropertyPage& page) {
    return *static_cast<CConfigDlg*>(page.GetParentSheet())->model;
}
