#include "config/ConfigData.h"

#include <exception>
#include <memory>
#include <string>

#include "config/FolderChain.h"
#include "config/GameModuleNames.h"
#include "config/HardwareProfiles.h"
#include "config/IRendererFactory.h"
#include "config/OutsideLibrary.h"
#include "config/SettingsElements.h"
#include "foundation/Paths.h"
#include "foundation/ShellFolders.h"
#include "xml/FileToMemory.h"
#include "xml/TypedValues.h"

namespace {

// The game's shared settings folder, named after the company and product that the game
// module reports.
std::wstring findSharedDataFolder(const std::wstring& exeFolder) {
    GameModuleNames names;
    switch (askGameModuleNames(exeFolder, combinePath(exeFolder, L"../../data/info.xml"), names)) {
    case GameModuleAnswer::noFactory:
        throw CConfigData::InitError("Can't create game module factory");
    case GameModuleAnswer::noInformation:
        throw CConfigData::InitError("Error reading application information");
    case GameModuleAnswer::names:
        break;
    }
    std::wstring sharedDataFolder;
    if (!getSharedDataFolder(names.company, names.product, sharedDataFolder))
        throw CConfigData::InitError("Cannot get path to application data folder");
    return sharedDataFolder;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The copy in the game's data folder when there is one, else the one in the shared folder.
std::wstring settingsFilePath(const std::wstring& exeFolder, const std::wstring& sharedDataFolder,
                              const wchar_t* name) {
    const std::wstring inDataFolder = combinePath(exeFolder, std::wstring(L"../../data/") + name);
    return isFile(inDataFolder) ? getFullPath(inDataFolder) : combinePath(sharedDataFolder, name);
}

// A settings file that cannot be read or is not well-formed counts as missing.
std::unique_ptr<xml::CXmlDocument> readSettingsFile(const std::wstring& path) {
    try {
        const FileToMemory file(path.c_str());
        auto document = std::make_unique<xml::CXmlDocument>();
        document->parse(file.data, file.data + file.size);
        return document;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool hasRoot(const std::unique_ptr<xml::CXmlDocument>& document) {
    return document && document->root;
}

std::unique_ptr<xml::CXmlDocument> newSettingsDocument(const wchar_t* rootName) {
    auto document = std::make_unique<xml::CXmlDocument>();
    document->root = std::make_unique<xml::CXmlNodeElement>(rootName);
    document->isUtf8 = true;
    return document;
}

void readUInt(const xml::CXmlNodeElement& root, const wchar_t* name, DWORD& field) {
    if (const auto value = childUInt(root, name))
        field = *value;
}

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

// Each file on its own: a folder or file that cannot be written leaves the old file whole and
// keeps the other file's save from being skipped.
void saveSettingsFile(const xml::CXmlDocument& document, const std::wstring& path) {
    try {
        createFolderChain(getParentFolder(path));
        document.saveFile(path);
    } catch (const std::exception&) {
    }
}

}  // namespace

CConfigData::CConfigData() {
    try {
        const std::wstring exeFolder = getModuleFolder();
        const std::wstring sharedDataFolder = findSharedDataFolder(exeFolder);

        rendererLibrary = loadProgramLibrary(exeFolder, L"RendererD3D.dll");
        if (rendererLibrary == nullptr)
            throw InitError("Can't load renderer library");
        const auto createFactory = factoryEntry<CreateRendererFactory>(rendererLibrary);
        if (createFactory == nullptr)
            throw InitError("Factory function not found in renderer library");
        const Borrowed<IRendererFactory> factory(createFactory());
        if (!factory)
            throw InitError("Can't create renderer factory");
        rendererDesc = factory->createRendererDesc();
        if (rendererDesc == nullptr)
            throw InitError("Error creating renderer descriptor");

        rendererConfigPath = settingsFilePath(exeFolder, sharedDataFolder, L"rcfg.xml");
        soundConfigPath = settingsFilePath(exeFolder, sharedDataFolder, L"scfg.xml");
        profilesPath = getFullPath(combinePath(exeFolder, L"../../data/profiles.xml"));
        rendererDocument = readSettingsFile(rendererConfigPath);
        soundDocument = readSettingsFile(soundConfigPath);

        setDefaults();
        if (hasRoot(rendererDocument)) {
            readRendererSettings(*rendererDocument->root, *this);
        } else {
            autoDetect();
            rendererDocument = newSettingsDocument(L"Renderer");
        }
        if (hasRoot(soundDocument))
            readSoundSettings(*soundDocument->root, highSoundQuality);
        else
            soundDocument = newSettingsDocument(L"Sound");
        // The factory goes back here; the description and the library stay for the pages.
    } catch (const InitError&) {
        releaseRenderer();
        throw;
    } catch (const std::exception& e) {
        // A folder without a full path that fits ("path is too long"), or no memory: shown
        // with its own text like every other start-up failure.
        releaseRenderer();
        throw InitError(e.what());
    }
}

CConfigData::~CConfigData() { releaseRenderer(); }

void CConfigData::releaseRenderer() {
    if (rendererDesc != nullptr)
        rendererDesc->release();
    rendererDesc = nullptr;
    if (rendererLibrary != nullptr)
        FreeLibrary(rendererLibrary);
    rendererLibrary = nullptr;
}

void CConfigData::save() {
    try {
        writeRendererSettings(*this, *rendererDocument->root);
        xml::CXmlNodeElement& quality = findOrAddChild(*soundDocument->root, L"Quality");
        quality.setAttribute(L"rate", highSoundQuality ? L"44" : L"22");
        saveSettingsFile(*rendererDocument, rendererConfigPath);
        saveSettingsFile(*soundDocument, soundConfigPath);
    } catch (const std::exception&) {
    }
}

void CConfigData::setDefaults() {
    static_cast<RendererSettings&>(*this) = RendererSettings();
    highSoundQuality = true;
}

bool CConfigData::autoDetect() {
    return detectSettings(profilesPath, *rendererDesc, *this).has_value();
}

void CConfigData::fillResolutions(Resolutions& out) {
    ::fillResolutions(*rendererDesc, out);
}

void CConfigData::fillRefreshRates(DWORD width, DWORD height, std::vector<DWORD>& out) {
    ::fillRefreshRates(*rendererDesc, width, height, out);
}

void CConfigData::pickHighestRefreshRate() {
    ::pickHighestRefreshRate(*rendererDesc, *this);
}
