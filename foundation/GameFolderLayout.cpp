/*
 * Holds the names and messages both programs share and builds the data folder's paths and the
 * registry key. Both folder functions start from the same relative path, but only getDataFolder
 * makes it absolute.
 */
#include "foundation/GameFolderLayout.h"

#include "foundation/Paths.h"

const wchar_t kSettingsUtility[] = L"config.exe";
const wchar_t kGameModuleLibrary[] = L"GameModule.dll";
const wchar_t kRendererLibrary[] = L"RendererD3D.dll";
// GetProcAddress needs the exact exported name: this is the 32-bit __stdcall decoration, with @0
// for no argument bytes.
const char kFactoryEntry[] = "_createFactory@0";

const wchar_t kInfoFile[] = L"info.xml";
const wchar_t kConfigFile[] = L"config.xml";
const wchar_t kGameFile[] = L"game.xml";
const wchar_t kProfilesFile[] = L"profiles.xml";
const wchar_t kRendererSettingsFile[] = L"rcfg.xml";
const wchar_t kSoundSettingsFile[] = L"scfg.xml";

const wchar_t kFirstRunValue[] = L"FirstRun";

const char kNoGameModuleFactory[] = "Can't create game module factory";
const char kNoApplicationInformation[] = "Error reading application information";
const char kNoSharedDataFolder[] = "Cannot get path to application data folder";

namespace {

// From bin/<target>/, where the programs are.
const wchar_t kDataFolderFromPrograms[] = L"../../data";

}  // namespace

std::wstring getDataFolder(const std::wstring& exeFolder) {
    // From C:\Game\bin\win32 this gives C:\Game\data. A join that does not fit comes back empty,
    // and getFullPath then throws.
    return getFullPath(combinePath(exeFolder, kDataFolderFromPrograms));
}

std::wstring inDataFolder(const std::wstring& exeFolder, const std::wstring& name) {
    return combinePath(exeFolder, std::wstring(kDataFolderFromPrograms) + L"/" + name);
}

std::wstring firstRunKey(const std::wstring& company, const std::wstring& product) {
    return L"Software\\" + company + L"\\" + product;
}
