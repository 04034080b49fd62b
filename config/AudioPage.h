#pragma once

#include "config/SettingsModel.h"
#include "framework/PropertyPage.h"

// The sound page: low or high sound quality of the model.
class CAudioPage : public CPropertyPage {
public:
    explicit CAudioPage(SettingsModel& model);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    SettingsModel& model;
};
