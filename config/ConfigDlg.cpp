#include "config/ConfigDlg.h"

#include "config/resource.h"

CConfigDlg::CConfigDlg(SettingsModel* model, const ConfigSwitches& switches)
    : CPropertySheet(IDS_SHEET_CAPTION), model(model), switches(switches) {
    // No help at all: neither the Help button nor the "?" Windows puts in a sheet's caption.
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    AddPage(&videoPage);
    AddPage(&audioPage);
}

void CConfigDlg::OnOK() {
    model->save();
}

namespace {

CConfigDlg& sheetOf(const CPropertyPage& page) {
    return *static_cast<CConfigDlg*>(page.GetParentSheet());
}

}  // namespace

SettingsModel& modelOf(const CPropertyPage& page) {
    return *sheetOf(page).model;
}

const ConfigSwitches& switchesOf(const CPropertyPage& page) {
    return sheetOf(page).switches;
}
