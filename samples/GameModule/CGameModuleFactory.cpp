/*
 * Creates the sample game's application information and its module for the launcher, and signals
 * failure by returning null.
 */
#include "CGameModuleFactory.h"

#include <string>

#include "CApplicationInfo.h"
#include "CGameModule.h"
#include "foundation/CSafeString.h"

IApplicationInfo* CGameModuleFactory::createApplicationInfo(const wchar_t* infoPath, int) {
    InfoFile info;
    // There is no error text here; the launcher supplies its own message when it gets null.
    if (!readInfoFile(infoPath, info))
        return nullptr;
    return new CApplicationInfo(info);
}

IGameModule* CGameModuleFactory::createGameModule(IXmlReader* config, const wchar_t*, int, HWND window,
                                                  bool fullScreen, IApplicationInfo* info,
                                                  ISafeStringW* error) {
    if (window == nullptr || !IsWindow(window)) {
        error->assignText(L"the game window is missing");
        return nullptr;
    }
    // The module gets its own copy of the title and only reads the configuration in its
    // constructor, so the launcher can release both documents' objects, `config` and `info`,
    // before run().
    std::wstring title;
    CSafeStringW titleOut(title);
    info->getTitle(&titleOut);
    return new CGameModule(config->getRoot(), window, fullScreen, title);
}
