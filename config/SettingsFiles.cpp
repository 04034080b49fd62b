/*
 * Carries the settings between the program's structures and the XML trees of the two files.
 * Numbers are stored as the text of child elements, VSync by the mere presence of its element, HDR
 * by presence plus an attribute, and the sound rate as an attribute. Nothing here checks ranges,
 * so numbers pass through as the file has them.
 */
#include "config/SettingsFiles.h"

#include "config/SettingsElements.h"
#include "xml/TypedValues.h"

namespace {

void readUInt(const xml::CXmlNodeElement& root, const wchar_t* name, std::uint32_t& field) {
    if (const auto value = childUInt(root, name))
        field = *value;
}

// A quality level, kept as read even when out of range.
template <class Level>
void readLevel(const xml::CXmlNodeElement& root, const wchar_t* name, Level& field) {
    if (const auto value = childUInt(root, name))
        field = static_cast<Level>(*value);
}

}  // namespace

void readRendererSettings(const xml::CXmlNodeElement& root, RendererSettings& settings) {
    const auto width = childUInt(root, L"Width");
    const auto height = childUInt(root, L"Height");
    // The size counts only as a pair: Width 1024 without a Height keeps the previous size instead
    // of mixing the two.
    if (width && height) {
        settings.width = *width;
        settings.height = *height;
    }
    // Unlike with the numbers, absence is a value here: no VSync element means off, whatever the
    // field held before. HDR below works the same way.
    settings.vsync = root.firstElement(L"VSync") != nullptr;
    if (const xml::CXmlNodeElement* hdr = root.firstElement(L"HDR")) {
        const std::wstring* simple = hdr->attributeValue(L"simple");
        bool isSimple = false;
        // Simple needs an attribute that parses as true; a missing, unreadable or false one gives
        // Full.
        settings.hdrMode = simple != nullptr && xml::parseBool(simple->c_str(), &isSimple) && isSimple
                               ? HdrMode::Simple
                               : HdrMode::Full;
    } else {
        settings.hdrMode = HdrMode::Off;
    }
    readUInt(root, L"RefreshRate", settings.refreshRate);
    readUInt(root, L"Antialiasing", settings.antialiasing);
    readUInt(root, L"Anisotropy", settings.anisotropy);
    readLevel(root, L"TextureQuality", settings.textureQuality);
    readLevel(root, L"LightmapQuality", settings.lightmapQuality);
}

void readSoundSettings(const xml::CXmlNodeElement& root, bool& highSoundQuality) {
    const xml::CXmlNodeElement* quality = root.firstElement(L"Quality");
    const std::wstring* rate = quality ? quality->attributeValue(L"rate") : nullptr;
    unsigned int value = 0;
    // A readable rate other than 44 clears the flag; a missing or unreadable one leaves it alone.
    if (rate != nullptr && xml::parseUInt(rate->c_str(), &value))
        highSoundQuality = value == 44;
}

void writeRendererSettings(const RendererSettings& settings, xml::CXmlNodeElement& root) {
    setChildText(root, L"Width", std::to_wstring(settings.width));
    setChildText(root, L"Height", std::to_wstring(settings.height));
    // Switching off has to delete every VSync element, since one left over would read back as on.
    if (settings.vsync)
        findOrAddChild(root, L"VSync");
    else
        removeChildren(root, L"VSync");
    if (settings.hdrMode == HdrMode::Off) {
        removeChildren(root, L"HDR");
    } else {
        xml::CXmlNodeElement& hdr = findOrAddChild(root, L"HDR");
        // An HDR element found in the document may still carry simple="1", which would read back
        // as Simple, so Full strips the attributes.
        if (settings.hdrMode == HdrMode::Simple)
            hdr.setAttribute(L"simple", L"1");
        else if (settings.hdrMode == HdrMode::Full)
            hdr.clearAttributes();
    }
    setChildText(root, L"RefreshRate", std::to_wstring(settings.refreshRate));
    setChildText(root, L"Antialiasing", std::to_wstring(settings.antialiasing));
    setChildText(root, L"Anisotropy", std::to_wstring(settings.anisotropy));
    setChildText(root, L"LightmapQuality", std::to_wstring(numberOf(settings.lightmapQuality)));
    setChildText(root, L"TextureQuality", std::to_wstring(numberOf(settings.textureQuality)));
}

void writeSoundSettings(bool highSoundQuality, xml::CXmlNodeElement& root) {
    findOrAddChild(root, L"Quality").setAttribute(L"rate", highSoundQuality ? L"44" : L"22");
}
