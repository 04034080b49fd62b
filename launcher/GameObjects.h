#pragma once

#include <memory>

#include <windows.h>

#include "foundation/OutsideLibrary.h"
#include "launcher/IGameModuleFactory.h"
#include "xml/view/CXmlParser.h"

// Everything a game run holds from the game module library and the documents it hands to it.
// Each member is given back as soon as the run is done with it; whatever is left when the run
// ends, however it ends, goes in one fixed order: the "config.xml" document, the application
// information, the factory, the "game.xml" document, the result, the module, the library last.
// The members are declared in the reverse of that order, which is the order they end in.
class CGameObjects {
public:
    // The "config.xml" document, the application information and the factory, in this order.
    void releaseStartupObjects();
    void releaseGameDocument() { gameDocument.reset(); }

    LoadedLibrary library;
    Borrowed<IGameModule> module;
    Borrowed<IGameResult> result;
    std::unique_ptr<CXmlParser> gameDocument;
    Borrowed<IGameModuleFactory> factory;
    Borrowed<IApplicationInfo> info;
    std::unique_ptr<CXmlParser> configDocument;
};
