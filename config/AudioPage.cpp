#include "config/AudioPage.h"

#include "config/ConfigDlg.h"
#include "config/resource.h"

CAudioPage::CAudioPage() : CPropertyPage(IDD_AUDIO_PAGE) {}

BOOL CAudioPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CheckRadioButton(IDC_SOUND_LOW, IDC_SOUND_HIGH,
                     modelOf(*this).highSoundQuality ? IDC_SOUND_HIGH : IDC_SOUND_LOW);
    return TRUE;
}

void CAudioPage::OnOK() {
    modelOf(*this).highSoundQuality =
        GetCheckedRadioButton(IDC_SOUND_LOW, IDC_SOUND_HIGH) == IDC_SOUND_HIGH;
    CPropertyPage::OnOK();
}
