#pragma once

// The game module library's factory, as the launcher and the settings utility call it. The slot
// order is a binary contract with game modules built elsewhere: append nothing, move nothing.
// This header and the ones it includes are all a game module author needs.

#include <windows.h>

#include "../foundation/IGeneric.h"
#include "../foundation/SafeString.h"
#include "../xml/view/IXmlReader.h"
#include "IApplicationInfo.h"
#include "IGameModule.h"

class IGameModuleFactory : public IGeneric {
public:
    // `infoPath`: "info.xml" in the data folder. Null on failure.
    virtual IApplicationInfo* createApplicationInfo(const wchar_t* infoPath, int reserved) = 0;  // 3
    // `config`: the parsed "config.xml", valid only during this call. Null on failure, with a
    // message in `error`.
    virtual IGameModule* createGameModule(IXmlReader* config, const wchar_t* exeFolder, int reserved,
                                          HWND window, bool fullScreen, IApplicationInfo* info,
                                          ISafeStringW* error) = 0;  // 4

protected:
    ~IGameModuleFactory() {}
};

// The library's one export, "_createFactory@0" in both builds: no arguments, standard call.
typedef IGameModuleFactory*(__stdcall* CreateGameModuleFactory)();
