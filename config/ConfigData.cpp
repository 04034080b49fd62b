#include "config/ConfigData.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "config/DescribedAdapter.h"
#include "config/GameModuleNames.h"
#include "config/ProfilesFile.h"
#include "config/SettingsElements.h"
#include "config/SettingsFiles.h"
#include "foundation/FolderChain.h"
#include "foundation/GameFolderLayout.h"
#include "foundation/PathParts.h"
#include "foundation/Paths.h"
#include "foundation/ShellFolders.h"
#include "foundation/SystemErrorText.h"
#include "foundation/Utf8.h"
#include "xml/FileToMemory.h"

namespace {

// The company and product that the game module reports, which name the game's shared folder
// and registry key.
GameModuleNames askNames(const std::wstring& exeFolder) {
    GameModuleNames names;
    switch (askGameModuleNames(exeFolder, inDataFolder(exeFolder, kInfoFile), names)) {
    case GameModuleAnswer::noFactory:
        throw CConfigData::InitError(kNoGameModuleFactory);
    case GameModuleAnswer::noInformation:
        throw CConfigData::InitError(kNoApplicationInformation);
    case GameModuleAnswer::names:
        break;
    }
    return names;
}

std::wstring findSharedDataFolder(const GameModuleNames& names) {
    std::wstring sharedDataFolder;
    if (!getSharedDataFolder(names.company, names.product, sharedDataFolder))
        throw CConfigData::InitError(kNoSharedDataFolder);
    return sharedDataFolder;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The copy in the game's data folder when there is one, else the one in the shared folder.
std::wstring settingsFilePath(const std::wstring& exeFolder, const std::wstring& sharedDataFolder,
                              const wchar_t* name) {
    const std::wstring dataFile = inDataFolder(exeFolder, name);
    return isFile(dataFile) ? getFullPath(dataFile) : combinePath(sharedDataFolder, name);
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

bool hasRoot(const std::unique_ptr<xml::CXmlDocument>& document) { return document && document->root; }

std::unique_ptr<xml::CXmlDocument> newSettingsDocument(const wchar_t* rootName) {
    auto document = std::make_unique<xml::CXmlDocument>();
    document->root = std::make_unique<xml::CXmlNodeElement>(rootName);
    document->isUtf8 = true;
    return document;
}

// A path as the system writes it, for messages: the shared folder's name joins company and
// product with a forward slash.
std::wstring displayPath(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// Why `document` could not be saved as `path`, or empty when it was. A folder or file that
// cannot be written leaves the old file whole.
std::wstring saveSettingsFile(const xml::CXmlDocument& document, const std::wstring& path) {
    const std::wstring folder = getParentFolder(path);
    try {
        if (!createFolderChain(folder))
            return L"The folder \"" + displayPath(folder) + L"\" cannot be created: " +
                   systemErrorText(GetLastError());
        if (!document.saveFile(path))
            return systemErrorText(GetLastError());
    } catch (const std::exception& error) {
        // Text the file's encoding cannot hold, or a folder name too long for the system.
        return fromUtf8(error.what());
    }
    return std::wstring();
}

}  // namespace

CConfigData::CConfigData() {
    try {
        const std::wstring exeFolder = getModuleFolder();
        gameNames = askNames(exeFolder);
        const std::wstring sharedDataFolder = findSharedDataFolder(gameNames);

        renderer_ = std::make_unique<CRendererLibrary>(exeFolder);

        rendererConfigPath = settingsFilePath(exeFolder, sharedDataFolder, kRendererSettingsFile);
        soundConfigPath = settingsFilePath(exeFolder, sharedDataFolder, kSoundSettingsFile);
        profilesPath = getFullPath(inDataFolder(exeFolder, kProfilesFile));
        rendererDocument = readSettingsFile(rendererConfigPath);
        soundDocument = readSettingsFile(soundConfigPath);

        setDefaults();
        firstSettings_ = !hasRoot(rendererDocument);
        if (firstSettings_)
            rendererDocument = newSettingsDocument(L"Renderer");
        else
            readRendererSettings(*rendererDocument->root, settings());
        if (hasRoot(soundDocument))
            readSoundSettings(*soundDocument->root, highSoundQuality);
        else
            soundDocument = newSettingsDocument(L"Sound");
    } catch (const InitError&) {
        throw;
    } catch (const std::exception& e) {
        // The renderer library's steps, a folder without a full path that fits ("path is too
        // long"), or no memory: shown with its own text like every other start-up failure.
        throw InitError(e.what());
    }
}

CConfigData::~CConfigData() = default;

void CConfigData::describeAdapter() {
    try {
        renderer_->describe();
        if (firstSettings_)
            autoDetect();
        renderer_->releaseFactory();
    } catch (const std::exception& e) {
        // The library's answer, or no memory: shown like every other start-up failure.
        throw InitError(e.what());
    }
}

void CConfigData::save() {
    writeRendererSettings(settings(), *rendererDocument->root);
    writeSoundSettings(highSoundQuality, *soundDocument->root);
    // Each file on its own: one that fails keeps the other's save from being skipped.
    std::wstring failures;
    for (const auto& [document, path] : {std::pair(rendererDocument.get(), &rendererConfigPath),
                                         std::pair(soundDocument.get(), &soundConfigPath)}) {
        const std::wstring reason = saveSettingsFile(*document, *path);
        if (reason.empty())
            continue;
        if (!failures.empty())
            failures += L"\n\n";
        failures += L"The settings could not be saved to \"" + displayPath(*path) + L"\".\n" + reason;
    }
    if (!failures.empty())
        throw SaveError(toUtf8(failures));
}

void CConfigData::setDefaults() {
    settings() = RendererSettings();
    highSoundQuality = true;
}

bool CConfigData::autoDetect() { return detectSettings(profilesPath, adapter(), settings()).has_value(); }

void CConfigData::fillResolutions(Resolutions& out) { ::fillResolutions(adapter(), out); }

void CConfigData::fillRefreshRates(DWORD width, DWORD height, std::vector<std::uint32_t>& out) {
    ::fillRefreshRates(adapter(), width, height, out);
}

void CConfigData::pickHighestRefreshRate() {
    CDescribedAdapter asked(adapter());
    ::pickHighestRefreshRate(asked, settings());
}
