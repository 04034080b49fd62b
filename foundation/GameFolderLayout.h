#pragma once

#include <string>

// The game folder as both programs know it: the programs and the outside libraries in
// bin/<target>/, the data two levels up in data/, the settings files in the data folder or
// else in the game's shared folder, and the first-run mark in the registry. The texts of the
// failures that both programs show are here too.

// The settings utility, which the launcher starts from its own folder.
extern const wchar_t kSettingsUtility[];  // "config.exe"
// The outside libraries beside the programs, and their one export.
extern const wchar_t kGameModuleLibrary[];  // "GameModule.dll"
extern const wchar_t kRendererLibrary[];    // "RendererD3D.dll"
extern const char kFactoryEntry[];          // "_createFactory@0"

// Documents in the data folder.
extern const wchar_t kInfoFile[];      // "info.xml"
extern const wchar_t kConfigFile[];    // "config.xml"
extern const wchar_t kGameFile[];      // "game.xml"
extern const wchar_t kProfilesFile[];  // "profiles.xml"
// The settings utility's files, in the data folder when there, else in the shared folder.
extern const wchar_t kRendererSettingsFile[];  // "rcfg.xml"
extern const wchar_t kSoundSettingsFile[];     // "scfg.xml"

// The REG_DWORD under HKEY_LOCAL_MACHINE\<firstRunKey> that is 0 once the first start is done.
extern const wchar_t kFirstRunValue[];  // "FirstRun"

// Shown by both programs when the game module cannot tell the game's names or folders: no
// factory from the library, no application information from the factory, and no shared folder
// from the system.
extern const char kNoGameModuleFactory[];
extern const char kNoApplicationInformation[];
extern const char kNoSharedDataFolder[];

// The data folder's absolute path, from the folder of the programs. Throws std::runtime_error
// ("path is too long") when it does not fit.
std::wstring getDataFolder(const std::wstring& exeFolder);
// `name` in the data folder, by the relative path from the programs' folder (not made absolute).
std::wstring inDataFolder(const std::wstring& exeFolder, const std::wstring& name);

// "Software\<company>\<product>": the game's key under HKEY_LOCAL_MACHINE.
std::wstring firstRunKey(const std::wstring& company, const std::wstring& product);
