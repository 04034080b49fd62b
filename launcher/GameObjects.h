#pragma once

#include <memory>

#include <windows.h>

#include "launcher/IGameModuleFactory.h"
#include "xml/view/CXmlParser.h"

// Everything a game run holds from the game module library and the documents it hands to it.
// Each member is given back as soon as the run is done with it; whatever is left when the run
// ends, however it ends, goes in one fixed order: the "config.xml" document, the application
// information, the factory, the "game.xml" document, the result, the module, the library last.
class CGameObjects {
public:
    CGameObjects() = default;
    CGameObjects(const CGameObjects&) = delete;
    CGameObjects& operator=(const CGameObjects&) = delete;
    ~CGameObjects();

    // The "config.xml" document, the application information and the factory, in this order.
    void releaseStartupObjects();
    void releaseGameDocument() { gameDocument.reset(); }

    HMODULE library = nullptr;
    IGameModuleFactory* factory = nullptr;
    IApplicationInfo* info = nullptr;
    std::unique_ptr<CXmlParser> configDocument;
    IGameModule* module = nullptr;
    std::unique_ptr<CXmlParser> gameDocument;
    IGameResult* result = nullptr;
};
