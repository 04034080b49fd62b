#pragma once

#include <vector>

#include <windows.h>

#include "config/CommandLine.h"
#include "config/DisplayModes.h"
#include "config/SettingsModel.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/MessageMap.h"
#include "framework/PropertyPage.h"
#include "framework/SpinButtonCtrl.h"

// The video page: the renderer settings of the model, with only the choices that the video
// adapter allows, and the automatic settings on request.
class CVideoPage : public CPropertyPage {
public:
    CVideoPage(SettingsModel& model, const ConfigSwitches& switches);

    // The controls that need no video adapter; showAdapter() fills the others.
    BOOL OnInitDialog() override;
    // The choices the described adapter allows, the model's settings in the controls, and the
    // automatic settings when the program was asked for them.
    void showAdapter();
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnCbnSelchangeResolution();
    void OnCbnSelchangeHdr();
    void OnDeltaposAntialiasing(NMHDR* notify, LRESULT* result);
    void OnDeltaposAnisotropy(NMHDR* notify, LRESULT* result);
    void OnBnClickedAutodetect();

    DECLARE_MESSAGE_MAP()

private:
    // Model to controls.
    void refreshControls();
    // The rates of the selected resolution after "(původní nastavení)" (rate 0), ascending.
    void fillRefreshRateList();
    // The first item with `rate`, else item 0.
    void selectRefreshRate(DWORD rate);
    // The spinner's range from the adapter's antialiasing levels for the selected HDR mode.
    void updateAntialiasingRange();
    void showAntialiasing(DWORD level);
    void showAnisotropy(DWORD position);

    SettingsModel& model;
    const ConfigSwitches& switches;
    Resolutions resolutions;  // index-aligned with the resolution list
    DWORD antialiasingLevel = 0;
    DWORD maxAntialiasingLevel = 0;
    DWORD anisotropyValue = 0;  // 0 or a power of two

    CComboBox resolutionList;
    CComboBox refreshRateList;
    CComboBox hdrList;
    CSpinButtonCtrl antialiasingSpin;
    CSpinButtonCtrl anisotropySpin;
    CButton vsyncCheck;
    CComboBox textureQualityList;
    CComboBox lightQualityList;
};
