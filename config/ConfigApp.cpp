#include "config/ConfigApp.h"

#include <memory>

#include <windows.h>
#include <commctrl.h>

#include "config/CommandLine.h"
#include "config/ConfigData.h"
#include "config/ConfigDlg.h"
#include "config/FirstRun.h"
#include "config/resource.h"
#include "framework/MessageBox.h"

CConfigApp theApp;

BOOL CConfigApp::InitInstance() {
    InitCommonControls();
    CWinApp::InitInstance();

    const ConfigSwitches switches = parseSwitches(splitCommandLine(GetCommandLineW()));
    if (switches.outOfVideoMemory)
        AfxMessageBox(IDS_OUT_OF_VIDEO_MEMORY, MB_ICONWARNING);

    std::unique_ptr<CConfigData> model;
    // CConfigData::InitError, and a path too long for the system.
    if (!CallShowingError(MB_ICONWARNING, [&model] { model = std::make_unique<CConfigData>(); }))
        return FALSE;

    CConfigDlg dialog(model.get(), switches);
    m_pMainWnd = &dialog;
    // OK has saved the settings by the time the dialog ends.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    clearFirstRun(model->gameNames);
    return TRUE;
}
