#pragma once

#include "framework/PropertyPage.h"

// The sound page: low or high sound quality.
class CAudioPage : public CPropertyPage {
public:
    CAudioPage();

    BOOL OnInitDialog() override;
    void OnOK() override;
};
