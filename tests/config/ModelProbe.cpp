// The settings model as the settings utility holds it, for the tests: built in a game folder
// beside GameModule.dll and RendererD3D.dll, it prints what it loaded, then works through its
// arguments in order:
//   FIELD=VALUE   sets a field (width, height, refreshRate, vsync, hdrMode, antialiasing,
//                 anisotropy, textureQuality, lightmapQuality, highSoundQuality)
//   modes         prints the display sizes and each size's refresh rates as the model lists them
//   save          saves both files
// Output, UTF-8, one item per line:
//   fields width=800 height=600 ... highSoundQuality=1
//   rendererConfigPath=... / soundConfigPath=... / profilesPath=...
//   sizes WxH WxH ... / rates WxH: N N ...
// A start-up failure prints "error " and its text, and ends with exit code 1. A failed save
// prints "save error" and the lines of its text, and ends with exit code 3.

#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include "config/ConfigData.h"
#include "foundation/Utf8.h"

namespace {

void printLine(const std::wstring& line) { std::printf("%s\n", toUtf8(line).c_str()); }

void printFields(const CConfigData& model) {
    const RendererSettings& settings = model.settings();
    printLine(L"fields width=" + std::to_wstring(settings.width) + L" height=" +
              std::to_wstring(settings.height) + L" refreshRate=" + std::to_wstring(settings.refreshRate) +
              L" vsync=" + std::to_wstring(settings.vsync) + L" hdrMode=" +
              std::to_wstring(numberOf(settings.hdrMode)) + L" antialiasing=" +
              std::to_wstring(settings.antialiasing) + L" anisotropy=" +
              std::to_wstring(settings.anisotropy) + L" textureQuality=" +
              std::to_wstring(numberOf(settings.textureQuality)) + L" lightmapQuality=" +
              std::to_wstring(numberOf(settings.lightmapQuality)) + L" highSoundQuality=" +
              std::to_wstring(model.highSoundQuality));
    printLine(L"rendererConfigPath=" + model.rendererConfigPath);
    printLine(L"soundConfigPath=" + model.soundConfigPath);
    printLine(L"profilesPath=" + model.profilesPath);
}

std::wstring sizeText(DWORD width, DWORD height) {
    return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

void printModes(CConfigData& model) {
    Resolutions sizes;
    model.fillResolutions(sizes);
    std::wstring line = L"sizes";
    for (const auto& size : sizes)
        line += L" " + sizeText(size.first, size.second);
    printLine(line);
    for (const auto& size : sizes) {
        std::vector<std::uint32_t> rates;
        model.fillRefreshRates(size.first, size.second, rates);
        line = L"rates " + sizeText(size.first, size.second) + L":";
        for (std::uint32_t rate : rates)
            line += L" " + std::to_wstring(rate);
        printLine(line);
    }
}

// False for an argument that names no field.
bool setField(CConfigData& model, const std::wstring& name, const std::wstring& value) {
    RendererSettings& settings = model.settings();
    const unsigned long number = std::wcstoul(value.c_str(), nullptr, 10);
    const std::map<std::wstring, std::uint32_t*> numbers = {{L"width", &settings.width},
                                                            {L"height", &settings.height},
                                                            {L"refreshRate", &settings.refreshRate},
                                                            {L"antialiasing", &settings.antialiasing},
                                                            {L"anisotropy", &settings.anisotropy}};
    const auto field = numbers.find(name);
    if (field != numbers.end())
        *field->second = number;
    else if (name == L"vsync")
        settings.vsync = number != 0;
    else if (name == L"hdrMode")
        settings.hdrMode = static_cast<HdrMode>(number);
    else if (name == L"textureQuality")
        settings.textureQuality = static_cast<TextureQuality>(number);
    else if (name == L"lightmapQuality")
        settings.lightmapQuality = static_cast<LightmapQuality>(number);
    else if (name == L"highSoundQuality")
        model.highSoundQuality = number != 0;
    else
        return false;
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        CConfigData model;
        model.describeAdapter();
        printFields(model);
        for (int index = 1; index < argc; ++index) {
            const std::wstring argument = argv[index];
            const std::wstring::size_type equals = argument.find(L'=');
            if (argument == L"modes") {
                printModes(model);
            } else if (argument == L"save") {
                model.save();
            } else if (equals == std::wstring::npos ||
                       !setField(model, argument.substr(0, equals), argument.substr(equals + 1))) {
                printLine(L"unknown argument " + argument);
                return 2;
            }
        }
    } catch (const CConfigData::InitError& e) {
        std::printf("error %s\n", e.what());
        return 1;
    } catch (const CConfigData::SaveError& e) {
        std::printf("save error\n%s\n", e.what());
        return 3;
    }
    return 0;
}
