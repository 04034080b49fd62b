/*
 * Declares the factory that the launcher asks first for the application information and then,
 * handing that back in, for the game module.
 */
#pragma once

#include "foundation/Implements.h"
#include "launcher/IGameModuleFactory.h"

/* Has no data members; what a module needs arrives through the arguments. */
class CGameModuleFactory final : public ImplementsGeneric<CGameModuleFactory, IGameModuleFactory> {
public:
    void* cast(unsigned int) override { return nullptr; }
    IApplicationInfo* createApplicationInfo(const wchar_t* infoPath, int reserved) override;
    IGameModule* createGameModule(IXmlReader* config, const wchar_t* exeFolder, int reserved, HWND window,
                                  bool fullScreen, IApplicationInfo* info, ISafeStringW* error) override;
};
