#include "config/ConfigDlg.h"

#include "config/resource.h"

CConfigDlg::CConfigDlg(SettingsModel* model)
    : CPropertySheet(IDS_SHEET_CAPTION), model(model) {
    // No help at all: neither the Help button nor the "?" Windows puts in a sheet's caption.
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    AddPage(&videoPage);
    AddPage(&audioPage);
}

void CConfigDlg::OnOK() {
    model->save();
}

SettingsModel& modelOf(const CPropertyPage& page) {
    return *static_cast<CConfigDlg*>(page.GetParentSheet())->model;
}
