#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameModuleFactory.h"

class OutsideFactory final : public ImplementsGeneric<OutsideFactory, IGameModuleFactory> {
public:
    void* cast(unsigned int) override { return nullptr; }
    IApplicationInfo* createApplicationInfo(const wchar_t* infoPath, int reserved) override;
    // Before it makes the game, the module calls back into the launcher through the exports
    // the kit names, and fails with a text when an answer is not the documented one.
    IGameModule* createGameModule(IXmlReader* config, const wchar_t* exeFolder, int reserved, HWND window,
                                  bool fullScreen, IApplicationInfo* info, ISafeStringW* error) override;
};
