#include "config/ConfigDlg.h"

#include "config/resource.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"

CConfigDlg::CConfigDlg(SettingsModel* model, const ConfigSwitches& switches)
    : CPropertySheet(IDS_SHEET_CAPTION),
      model(model),
      switches(switches),
      videoPage(*model, this->switches),
      audioPage(*model) {
    // No help at all: neither the Help button nor the "?" Windows puts in a sheet's caption.
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
    AddPage(&videoPage);
    AddPage(&audioPage);
}

void CConfigDlg::OnOK() { model->save(); }

void CConfigDlg::OnShown() {
    const bool described = CallShowingError(MB_ICONWARNING, [this] {
        CWaitCursor wait;
        model->describeAdapter();
    });
    if (!described) {
        // The sheet's modal loop ends on the quit message: the utility closes without saving.
        PostQuitMessage(0);
        return;
    }
    videoPage.showAdapter();
}
