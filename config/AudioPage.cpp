/*
 * Loads the model's sound quality into two radio buttons and stores the choice back on OK.
 */
#include "config/AudioPage.h"

#include "config/resource.h"

CAudioPage::CAudioPage(SettingsModel& model) : CPropertyPage(IDD_AUDIO_PAGE), model(model) {}

BOOL CAudioPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CheckRadioButton(IDC_SOUND_LOW, IDC_SOUND_HIGH, model.highSoundQuality ? IDC_SOUND_HIGH : IDC_SOUND_LOW);
    return TRUE;
}

void CAudioPage::OnOK() {
    // With neither button checked the call returns 0, which counts as low.
    model.highSoundQuality = GetCheckedRadioButton(IDC_SOUND_LOW, IDC_SOUND_HIGH) == IDC_SOUND_HIGH;
    CPropertyPage::OnOK();
}
