#pragma once

#include "config/AudioPage.h"
#include "config/CommandLine.h"
#include "config/SettingsModel.h"
#include "config/VideoPage.h"
#include "framework/PropertySheet.h"

// The settings dialog: the video and the sound page over the model, OK and Cancel, no Apply and
// no Help. OK saves the model; a save that fails is shown and keeps the dialog open.
class CConfigDlg : public CPropertySheet {
public:
    CConfigDlg(SettingsModel* model, const ConfigSwitches& switches);

private:
    // Before the pages, which are made over them.
    SettingsModel* model;  // not owned
    const ConfigSwitches switches;

public:
    CVideoPage videoPage;
    CAudioPage audioPage;

protected:
    void OnOK() override;
    // Has the model describe the video adapter, which may take a while, and the video page (the
    // first one) show it; a model that cannot is shown, and the dialog ends.
    void OnShown() override;
};
