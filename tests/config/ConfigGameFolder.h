#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/GameFolder.h"

// The settings utility's texts, as the player reads them.
namespace utility_text {
extern const wchar_t* const kCaption;  // of every message box: the program's name
extern const wchar_t* const kNoVideoMode;
extern const wchar_t* const kOutOfVideoMemory;
extern const wchar_t* const kAutodetectFailed;
extern const wchar_t* const kDefaultRefreshRate;
extern const wchar_t* const kOff;
}  // namespace utility_text

// The renderer settings as "rcfg.xml" holds them.
struct RendererFile {
    unsigned width = 1024;
    unsigned height = 768;
    unsigned refreshRate = 60;
    bool vsync = false;
    int hdrMode = 0;  // 0: no "HDR", 1: "HDR" with simple="1", 2: "HDR" without attributes
    unsigned antialiasing = 0;
    unsigned anisotropy = 0;
    unsigned lightmapQuality = 2;
    unsigned textureQuality = 1;

    // The file as the utility writes a new one (elements in the order it appends them); a
    // file read in this form is written back in it. `appended` are the lines of settings that
    // were added to such a file: they follow the others.
    std::string bytes(const std::vector<std::string>& appended = {}) const;
};

// A UTF-8 settings file as the utility writes it: byte order mark, declaration, the root and
// its children one a line (`children` are the lines inside the root), CR LF between lines.
std::string savedXml(const std::string& root, const std::vector<std::string>& children);
// The saved "scfg.xml" with the sound rate `rate`.
std::string soundFile(const std::string& rate);

// A fresh game folder with the settings utility and the test renderer library, its first run
// not yet done (FirstRun 1), and no settings left in its shared data folder.
class ConfigGameFolder : public GameFolder {
public:
    ConfigGameFolder(const std::wstring& name, const std::string& rendererLines);

    void writeRenderer(const RendererFile& settings) const;
    void writeSound(const std::string& rate) const;
    // The exact bytes of a file in the game's folder in the common application data folder.
    std::optional<std::string> readShared(const wchar_t* file) const;
};
