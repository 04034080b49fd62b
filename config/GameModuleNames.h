#pragma once

#include <string>

// The company and product names of the game, which name its registry key and shared folder.
struct GameModuleNames {
    std::wstring company;
    std::wstring product;
};

enum class GameModuleAnswer { names, noFactory, noInformation };

// Asks the game module library beside the executable, with the application information read
// from `infoPath`. The library and everything borrowed from it are given back before this
// returns; the answer tells which step failed, if one did.
GameModuleAnswer askGameModuleNames(const std::wstring& exeFolder, const std::wstring& infoPath,
                                    GameModuleNames& names);
