/*
 * Shows the model's renderer settings in dialog controls and writes them back on OK. OnInitDialog
 * fills the quality lists; showAdapter must follow once the adapter is described, and fills the
 * rest. From then on refreshControls copies the model into the controls, while the selection and
 * spinner handlers change only the page's own state. Automatic detection changes the model first
 * and then runs refreshControls again. The spinners' values are kept in fields, updated together
 * with the text shown, and OnOK takes them from there.
 */
#include "config/VideoPage.h"

#include <algorithm>
#include <string>

#include "config/QualityItems.h"
#include "config/resource.h"
#include "framework/DataExchange.h"
#include "framework/MessageBox.h"
#include "framework/Resources.h"
#include "framework/WaitCursor.h"

namespace {

// How often `value` can be halved before it reaches 1: the whole part of its base-2 logarithm,
// 0 below 2.
DWORD wholeLog2(DWORD value) {
    // 8 halves to 4, 2 and 1, which gives 3; 6 gives 2, and 0 skips the loop.
    DWORD steps = 0;
    while (value >= 2) {
        value /= 2;
        ++steps;
    }
    return steps;
}

// "(vypnuto)" (string `offId`) for 0, else 2^n followed by "X".
std::wstring powerOfTwoText(DWORD n, UINT offId) {
    // Level 2 reads "4X". wholeLog2 returns at most 31, which the 64-bit shift holds without
    // overflow.
    return n == 0 ? LoadResourceString(offId) : std::to_wstring(1ull << n) + L"X";
}

void addStrings(const CComboBox& list, std::initializer_list<UINT> stringIds) {
    for (UINT id : stringIds)
        list.AddString(LoadResourceString(id).c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CVideoPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_RESOLUTION, &CVideoPage::OnCbnSelchangeResolution)
    ON_CBN_SELCHANGE(IDC_HDR, &CVideoPage::OnCbnSelchangeHdr)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ANTIALIASING_SPIN, &CVideoPage::OnDeltaposAntialiasing)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ANISOTROPY_SPIN, &CVideoPage::OnDeltaposAnisotropy)
    ON_BN_CLICKED(IDC_AUTODETECT, &CVideoPage::OnBnClickedAutodetect)
END_MESSAGE_MAP()

CVideoPage::CVideoPage(SettingsModel& model, const ConfigSwitches& switches)
    : CPropertyPage(IDD_VIDEO_PAGE), model(model), switches(switches) {}

// Binds the control members only. The values travel elsewhere: to the controls in refreshControls,
// back to the model in OnOK.
void CVideoPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESOLUTION, resolutionList);
    DDX_Control(pDX, IDC_REFRESH_RATE, refreshRateList);
    DDX_Control(pDX, IDC_HDR, hdrList);
    DDX_Control(pDX, IDC_ANTIALIASING_SPIN, antialiasingSpin);
    DDX_Control(pDX, IDC_ANISOTROPY_SPIN, anisotropySpin);
    DDX_Control(pDX, IDC_VSYNC, vsyncCheck);
    DDX_Control(pDX, IDC_TEXTURE_QUALITY, textureQualityList);
    DDX_Control(pDX, IDC_LIGHT_QUALITY, lightQualityList);
}

BOOL CVideoPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // As QualityItems.h orders them.
    addStrings(textureQualityList, {IDS_QUALITY_LOW, IDS_QUALITY_HIGH});
    addStrings(lightQualityList, {IDS_QUALITY_LOW, IDS_QUALITY_MEDIUM, IDS_QUALITY_HIGH});
    return TRUE;
}

void CVideoPage::showAdapter() {
    // Only the last item depends on the adapter, so positions 0 and 1 match the mode numbers
    // either way.
    if (model.adapter().supportsFullHdr())
        addStrings(hdrList, {IDS_HDR_OFF, IDS_HDR_SIMPLE, IDS_HDR_FULL});
    else
        addStrings(hdrList, {IDS_HDR_OFF, IDS_HDR_SIMPLE});

    model.fillResolutions(resolutions);
    for (const auto& size : resolutions)
        resolutionList.AddString((std::to_wstring(size.first) + L"x" + std::to_wstring(size.second)).c_str());
    if (resolutionList.GetCount() == 0) {
        AfxMessageBox(IDS_NO_VIDEO_MODE, MB_ICONWARNING);
        // The sheet's modal loop ends on the quit message: the utility closes without saving.
        PostQuitMessage(0);
        // Leaves before refreshControls and any automatic detection, as there is no size to
        // select.
        return;
    }

    refreshControls();
    if (switches.autoDetect)
        OnBnClickedAutodetect();
}

void CVideoPage::refreshControls() {
    const RendererSettings& settings = model.settings();

    // Item 0 stands in when the model's size is not among the adapter's; OK then stores that first
    // size.
    resolutionList.SetCurSel(0);
    const auto chosen =
        std::find(resolutions.begin(), resolutions.end(), std::make_pair(settings.width, settings.height));
    if (chosen != resolutions.end())
        resolutionList.SetCurSel(static_cast<int>(chosen - resolutions.begin()));

    vsyncCheck.SetCheck(settings.vsync ? BST_CHECKED : BST_UNCHECKED);

    // Full HDR without its list item leaves the list without a selection.
    if (hdrItem(settings.hdrMode) >= 0)
        hdrList.SetCurSel(hdrItem(settings.hdrMode));

    // The spinner counts powers of two: anisotropy 8 is position 3, and an adapter maximum of 16
    // gives the range 0 to 4. Other values round down, so 6 shows as "4X".
    const DWORD anisotropyPosition = wholeLog2(settings.anisotropy);
    anisotropySpin.SetRange32(0, static_cast<int>(wholeLog2(model.adapter().getMaxAnisotropy())));
    anisotropySpin.SetPos32(static_cast<int>(anisotropyPosition));
    showAnisotropy(anisotropyPosition);

    textureQualityList.SetCurSel(textureQualityItem(settings.textureQuality));
    lightQualityList.SetCurSel(lightmapQualityItem(settings.lightmapQuality));

    // The order matters: the rates depend on the selected resolution and the antialiasing range on
    // the selected HDR mode, both set above. The stored rate can be selected only once its list is
    // filled.
    fillRefreshRateList();
    updateAntialiasingRange();
    selectRefreshRate(settings.refreshRate);

    // A stored level 4 with a maximum of 2 shows "4X", and OK then saves 2.
    const DWORD level = std::min<DWORD>(settings.antialiasing, maxAntialiasingLevel);
    antialiasingSpin.SetPos32(static_cast<int>(level));
    showAntialiasing(level);
}

void CVideoPage::fillRefreshRateList() {
    std::vector<std::uint32_t> rates;
    const int selected = resolutionList.GetCurSel();
    // Without a selected size, the default rate is the only item offered.
    if (selected >= 0)
        model.fillRefreshRates(resolutions[selected].first, resolutions[selected].second, rates);
    std::sort(rates.begin(), rates.end());

    refreshRateList.ResetContent();
    const std::wstring defaultRate = LoadResourceString(IDS_DEFAULT_REFRESH_RATE);
    // Each item carries its rate as item data, 0 for the default, so the number is read back
    // without parsing text. AddString returns the position that SetItemData needs.
    refreshRateList.SetItemData(refreshRateList.AddString(defaultRate.c_str()), 0);
    for (std::uint32_t rate : rates)
        refreshRateList.SetItemData(refreshRateList.AddString(std::to_wstring(rate).c_str()), rate);
    // The template's width cuts "(původní nastavení)" in the closed field; the open list shows
    // it whole.
    refreshRateList.FitDroppedWidthToItems();
}

void CVideoPage::selectRefreshRate(DWORD rate) {
    for (int item = 0; item < refreshRateList.GetCount(); ++item) {
        if (refreshRateList.GetItemData(item) == rate) {
            refreshRateList.SetCurSel(item);
            return;
        }
    }
    // Item 0 is the default rate, so a rate that this size does not offer becomes 0 on OK.
    refreshRateList.SetCurSel(0);
}

void CVideoPage::updateAntialiasingRange() {
    // With no item selected the position is -1, which is not Full, so the levels without full HDR
    // apply.
    const bool fullHdr = hdrModeOfItem(hdrList.GetCurSel()) == HdrMode::Full;
    // This is a count that includes level 0, "off": 3 levels give the range 0 to 2. The cap of 4
    // below means "16X" at most.
    const DWORD levels = model.adapter().getAntialiasingLevels(fullHdr);
    // Unsigned: no levels at all also gives the top of the range.
    maxAntialiasingLevel = std::min(levels - 1, DWORD{4});
    antialiasingSpin.SetRange32(0, static_cast<int>(maxAntialiasingLevel));
}

void CVideoPage::showAntialiasing(DWORD level) {
    antialiasingLevel = level;
    SetDlgItemText(IDC_ANTIALIASING, powerOfTwoText(level, IDS_ANTIALIASING_OFF).c_str());
}

void CVideoPage::showAnisotropy(DWORD position) {
    // The field holds the setting's value, not the position: position 3 stores 8.
    anisotropyValue = position == 0 ? 0 : DWORD{1} << position;
    SetDlgItemText(IDC_ANISOTROPY, powerOfTwoText(position, IDS_ANISOTROPY_OFF).c_str());
}

void CVideoPage::OnCbnSelchangeResolution() {
    // Remembered before the list is rebuilt and looked up again afterwards, so a rate of 75 stays
    // chosen when the new size has it too.
    const int selected = refreshRateList.GetCurSel();
    const DWORD rate = selected < 0 ? 0 : static_cast<DWORD>(refreshRateList.GetItemData(selected));
    fillRefreshRateList();
    selectRefreshRate(rate);
}

void CVideoPage::OnCbnSelchangeHdr() {
    // Read before the range changes, then limited to the new one: level 4 with a new maximum of 2
    // becomes 2.
    const DWORD position = static_cast<DWORD>(antialiasingSpin.GetPos32());
    updateAntialiasingRange();
    const DWORD level = std::min(position, maxAntialiasingLevel);
    antialiasingSpin.SetPos32(static_cast<int>(level));
    showAntialiasing(level);
}

void CVideoPage::OnDeltaposAntialiasing(NMHDR* notify, LRESULT* result) {
    // UDN_DELTAPOS arrives before the control moves, so the new position is the current one plus
    // the step: 2 and a step of 1 show level 3.
    const auto* change = reinterpret_cast<NMUPDOWN*>(notify);
    const int level = change->iPos + change->iDelta;
    // A step past either end changes neither the field nor the text.
    if (level >= 0 && static_cast<DWORD>(level) <= maxAntialiasingLevel)
        showAntialiasing(static_cast<DWORD>(level));
    // The control keeps within its range itself.
    *result = 0;
}

void CVideoPage::OnDeltaposAnisotropy(NMHDR* notify, LRESULT* result) {
    const auto* change = reinterpret_cast<NMUPDOWN*>(notify);
    const int position = change->iPos + change->iDelta;
    int lower = 0;
    int upper = 0;
    // The page keeps no field for this maximum; the limit that refreshControls set is read back
    // from the control.
    anisotropySpin.GetRange32(lower, upper);
    if (position >= 0 && position <= upper)
        showAnisotropy(static_cast<DWORD>(position));
    *result = 0;
}

void CVideoPage::OnBnClickedAutodetect() {
    bool fitted;
    {
        // The inner block ends the wait cursor before the message box below can open.
        CWaitCursor wait;
        fitted = model.autoDetect();
        refreshControls();
    }
    // The lowest settings are already in the model and the controls by now; the message tells the
    // user why.
    if (!fitted)
        AfxMessageBox(IDS_AUTODETECT_FAILED, MB_ICONWARNING);
}

// The resolution, rate and HDR lists leave their setting as it was when nothing is selected, so an
// HDR mode without a list item survives OK.
void CVideoPage::OnOK() {
    RendererSettings& settings = model.settings();
    const int resolution = resolutionList.GetCurSel();
    if (resolution >= 0) {
        settings.width = resolutions[resolution].first;
        settings.height = resolutions[resolution].second;
    }
    const int rate = refreshRateList.GetCurSel();
    if (rate >= 0)
        settings.refreshRate = static_cast<DWORD>(refreshRateList.GetItemData(rate));
    settings.vsync = vsyncCheck.GetCheck() == BST_CHECKED;
    const int hdr = hdrList.GetCurSel();
    if (hdr >= 0)
        settings.hdrMode = hdrModeOfItem(hdr);
    // showAntialiasing and showAnisotropy keep these two in step with the displayed text, so no
    // text has to be parsed.
    settings.antialiasing = antialiasingLevel;
    settings.anisotropy = anisotropyValue;
    settings.textureQuality = textureQualityOfItem(textureQualityList.GetCurSel());
    settings.lightmapQuality = lightmapQualityOfItem(lightQualityList.GetCurSel());
    // Comes last, so the model is complete when the base class handles OK.
    CPropertyPage::OnOK();
}
