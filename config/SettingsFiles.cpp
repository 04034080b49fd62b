#include "config/SettingsFiles.h"

#include "config/SettingsElements.h"
#include "xml/TypedValues.h"

namespace {

void readUInt(const xml::CXmlNodeElement& root, const wchar_t* name, std::uint32_t& field) {
    if (const auto value = childUInt(root, name))
        field = *value;
}

}  // namespace

void readRendererSettings(const xml::CXmlNodeElement& root, RendererSettings& settings) {
    const auto width = childUInt(root, L"Width");
    const auto height = childUInt(root, L"Height");
    if (width && height) {
        settings.width = *width;
        settings.height = *height;
    }
    settings.vsync = root.firstElement(L"VSync") != nullptr;
    if (const xml::CXmlNodeElement* hdr = root.firstElement(L"HDR")) {
        const std::wstring* simple = hdr->attributeValue(L"simple");
        bool isSimple = false;
        settings.hdrMode =
            simple != nullptr && xml::parseBool(simple->c_str(), &isSimple) && isSimple ? 1 : 2;
    } else {
        settings.hdrMode = 0;
    }
    readUInt(root, L"RefreshRate", settings.refreshRate);
    readUInt(root, L"Antialiasing", settings.antialiasing);
    readUInt(root, L"Anisotropy", settings.anisotropy);
    readUInt(root, L"TextureQuality", settings.textureQuality);
    readUInt(root, L"LightmapQuality", settings.lightmapQuality);
}

void readSoundSettings(const xml::CXmlNodeElement& root, bool& highSoundQuality) {
    const xml::CXmlNodeElement* quality = root.firstElement(L"Quality");
    const std::wstring* rate = quality ? quality->attributeValue(L"rate") : nullptr;
    unsigned int value = 0;
    if (rate != nullptr && xml::parseUInt(rate->c_str(), &value))
        highSoundQuality = value == 44;
}

void writeRendererSettings(const RendererSettings& settings, xml::CXmlNodeElement& root) {
    setChildText(root, L"Width", std::to_wstring(settings.width));
    setChildText(root, L"Height", std::to_wstring(settings.height));
    if (settings.vsync)
        findOrAddChild(root, L"VSync");
    else
        removeChildren(root, L"VSync");
    if (settings.hdrMode == 0) {
        removeChildren(root, L"HDR");
    } else {
        xml::CXmlNodeElement& hdr = findOrAddChild(root, L"HDR");
        if (settings.hdrMode == 1)
            hdr.setAttribute(L"simple", L"1");
        else if (settings.hdrMode == 2)
            hdr.clearAttributes();
    }
    setChildText(root, L"RefreshRate", std::to_wstring(settings.refreshRate));
    setChildText(root, L"Antialiasing", std::to_wstring(settings.antialiasing));
    setChildText(root, L"Anisotropy", std::to_wstring(settings.anisotropy));
    setChildText(root, L"LightmapQuality", std::to_wstring(settings.lightmapQuality));
    setChildText(root, L"TextureQuality", std::to_wstring(settings.textureQuality));
}

void writeSoundSettings(bool highSoundQuality, xml::CXmlNodeElement& root) {
    findOrAddChild(root, L"Quality").setAttribute(L"rate", highSoundQuality ? L"44" : L"22");
}
