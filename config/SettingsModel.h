#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "config/DisplayModes.h"
#include "config/IRendererDesc.h"
#include "config/RendererSettings.h"

// What the settings dialog reads and changes: the renderer settings, the sound setting, the
// video adapter's description and the automatic settings. The program's model is CConfigData;
// tests put the pages over models of their own.
class SettingsModel {
public:
    RendererSettings& settings() { return settings_; }
    const RendererSettings& settings() const { return settings_; }

    // Has the video adapter described, and on a first start chooses the settings automatically;
    // the adapter's parts of the model serve only after it. The dialog calls it once it shows.
    // When it cannot, throws a std::exception whose text (UTF-8) tells the user why.
    virtual void describeAdapter() = 0;
    virtual void fillResolutions(Resolutions& out) = 0;
    virtual void fillRefreshRates(DWORD width, DWORD height, std::vector<std::uint32_t>& out) = 0;
    // False when no hardware profile fitted and the lowest settings were taken.
    virtual bool autoDetect() = 0;
    virtual renderer::IRendererDesc& adapter() = 0;
    // Keeps the settings for the game. When it cannot, throws a std::exception whose text (UTF-8)
    // tells the user what was not kept and why; what was kept before stays as it was.
    virtual void save() = 0;

    bool highSoundQuality = true;  // sound rate 44, else 22

protected:
    ~SettingsModel() = default;

private:
    RendererSettings settings_;
};
