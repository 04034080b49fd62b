#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>

#include "config/DisplayModes.h"
#include "config/GameModuleNames.h"
#include "config/IRendererDesc.h"
#include "config/RendererLibrary.h"
#include "config/SettingsModel.h"
#include "xml/XmlDocument.h"

// The settings utility's model: the renderer settings of "rcfg.xml" and the sound setting of
// "scfg.xml", the documents they came from (saving keeps whatever else the files hold), and
// the renderer library with its description of the video adapter, kept for the whole run.
class CConfigData final : public SettingsModel {
public:
    // A start-up failure; the text is shown to the user.
    class InitError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Loads the game module's names (for the shared folder), the renderer library and both
    // settings files. Throws InitError.
    CConfigData();
    ~CConfigData();
    CConfigData(const CConfigData&) = delete;
    CConfigData& operator=(const CConfigData&) = delete;

    // A save that failed; the text names each file that was not saved and why, for the user.
    class SaveError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Writes both files back, each even when the other fails; a file that fails stays as it
    // was. Throws SaveError when either failed.
    void save() override;
    // The renderer library's description; the settings chosen automatically when there was no
    // usable "rcfg.xml". Throws InitError.
    void describeAdapter() override;

    void setDefaults();
    // Chooses the renderer settings from "profiles.xml"; false when none fitted and the
    // lowest settings with simple HDR were taken.
    bool autoDetect() override;

    void fillResolutions(Resolutions& out) override;
    void fillRefreshRates(DWORD width, DWORD height, std::vector<std::uint32_t>& out) override;
    void pickHighestRefreshRate();

    renderer::IRendererDesc& adapter() override { return renderer_->adapter(); }

    // The game's names, as the game module told them when the model was loaded.
    GameModuleNames gameNames;
    std::wstring rendererConfigPath;
    std::wstring soundConfigPath;
    std::wstring profilesPath;
    std::unique_ptr<xml::CXmlDocument> rendererDocument;
    std::unique_ptr<xml::CXmlDocument> soundDocument;

private:
    // Always there once constructed; goes first when the model ends.
    std::unique_ptr<CRendererLibrary> renderer_;
    // No usable "rcfg.xml": the adapter's description chooses the settings.
    bool firstSettings_ = false;
};
