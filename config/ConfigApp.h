#pragma once

#include "framework/WinApp.h"

// The settings utility: the memory warning when asked, the settings dialog over the model,
// and once OK has saved the settings, the end of the game's first run.
class CConfigApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
