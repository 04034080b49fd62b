#pragma once

#include "config/AudioPage.h"
#include "config/SettingsModel.h"
#include "config/VideoPage.h"
#include "framework/PropertySheet.h"

// The settings dialog: the video and the sound page over the model, OK and Cancel, no Apply and
// no Help. The pages find the model through the sheet. OK saves the model; a save that fails is
// shown and keeps the dialog open.
class CConfigDlg : public CPropertySheet {
public:
    explicit CConfigDlg(SettingsModel* model);

    SettingsModel* model;  // not owned
    CVideoPage videoPage;
    CAudioPage audioPage;

protected:
    void OnOK() override;
};

// The model of the sheet that owns `page`'s window.
SettingsModel& modelOf(const CPropertyPage& page);
