/*
 * Builds the game folders that tests of the settings utility start from and the exact bytes they
 * compare its files with. Both kinds of file go through savedXml, which adds the byte order mark,
 * the declaration and the root around ready-made child lines. The same text serves as input,
 * through the write methods, and as the expected result.
 */
#include "ConfigGameFolder.h"

#include <filesystem>

#include "support/FileBytes.h"

namespace utility_text {
const wchar_t* const kCaption = L"config";
const wchar_t* const kNoVideoMode = L"Vaše grafická karta nepodporuje žádný z požadovaných videorežimů.";
const wchar_t* const kOutOfVideoMemory =
    L"Not enough video memory. \n\nTry changing the game's settings.\n Lower the screen "
    L"resolution, switch to simplified HDR or disable HDR completely, try to reduce "
    L"anti-aliasing level.";
const wchar_t* const kAutodetectFailed =
    L"Failed to choose the optimal settings preset for your video card. Minimum settings were "
    L"selected.";
const wchar_t* const kDefaultRefreshRate = L"(původní nastavení)";
const wchar_t* const kOff = L"(vypnuto)";
}  // namespace utility_text

namespace {

// The tab is part of the line, because savedXml adds only the line breaks. Width and 1024 give one
// tab, the opening tag, 1024 and the closing tag.
std::string textChild(const char* name, unsigned value) {
    return std::string("\t<") + name + ">" + std::to_string(value) + "</" + name + ">";
}

}  // namespace

std::string savedXml(const std::string& root, const std::vector<std::string>& children) {
    std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<" + root + ">";
    for (const std::string& child : children)
        text += "\r\n" + child;
    return text + "\r\n</" + root + ">";
}

std::string soundFile(const std::string& rate) {
    return savedXml("Sound", {"\t<Quality rate=\"" + rate + "\" />"});
}

// The order is fixed, as the result is compared byte for byte. VSync and HDR when off have no line
// at all, not one with a 0.
std::string RendererFile::bytes(const std::vector<std::string>& appended) const {
    std::vector<std::string> children = {textChild("Width", width), textChild("Height", height)};
    if (vsync)
        children.push_back("\t<VSync />");
    if (hdrMode == 1)
        children.push_back("\t<HDR simple=\"1\" />");
    else if (hdrMode == 2)
        children.push_back("\t<HDR />");
    children.push_back(textChild("RefreshRate", refreshRate));
    children.push_back(textChild("Antialiasing", antialiasing));
    children.push_back(textChild("Anisotropy", anisotropy));
    children.push_back(textChild("LightmapQuality", lightmapQuality));
    children.push_back(textChild("TextureQuality", textureQuality));
    children.insert(children.end(), appended.begin(), appended.end());
    return savedXml("Renderer", children);
}

ConfigGameFolder::ConfigGameFolder(const std::wstring& name, const std::string& rendererLines)
    : GameFolder(name) {
    addConfigUtility(rendererLines);
    // This folder lies outside the game folder and can outlive an earlier test, whose settings
    // would then be found. Removing a missing folder does nothing.
    std::filesystem::remove_all(std::filesystem::path(sharedDataFolder()));
    setFirstRun(1);
}

void ConfigGameFolder::writeRenderer(const RendererFile& settings) const {
    writeData(L"rcfg.xml", settings.bytes());
}

void ConfigGameFolder::writeSound(const std::string& rate) const { writeData(L"scfg.xml", soundFile(rate)); }

std::optional<std::string> ConfigGameFolder::readShared(const wchar_t* file) const {
    return readFileIfAny(sharedDataFolder() + L"\\" + file);
}
