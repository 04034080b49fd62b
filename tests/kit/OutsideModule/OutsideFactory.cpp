/*
 * Makes the objects through which the launcher learns the game's names and gets its game.
 * createFactory hands out the factory, whose createApplicationInfo reads the names from a file.
 * createGameModule takes such an info, checks the launcher's exports with it and only then reads
 * Bonus from the configuration; a failure there puts a text into the error string and returns
 * null.
 */
#include "OutsideFactory.h"

#include <string>

#include "OutsideGame.h"
#include "OutsideInfo.h"
#include "foundation/CSafeString.h"
#include "launcher/GameExports.h"

namespace {

template <class Function>
Function launcherExport(const char* name) {
    // A null module name means the program that started the process, here the launcher. The step
    // through void* avoids a compiler warning about casting between unlike function types.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), name)));
}

// Empty when the launcher's exports answer as documented for a game started before.
std::wstring checkLauncherExports(IApplicationInfo* info) {
    const auto registerClass = launcherExport<MyRegisterClassFunction>(GAME_EXPORT_MY_REGISTER_CLASS);
    const auto firstRun = launcherExport<IsFirstRunFunction>(GAME_EXPORT_IS_FIRST_RUN);
    const auto startUtility = launcherExport<StartConfigUtilFunction>(GAME_EXPORT_START_CONFIG_UTIL);
    if (registerClass == nullptr || firstRun == nullptr || startUtility == nullptr)
        return L"Game.exe lacks an export that the kit names";
    // Registering a window class a second time yields 0, so any other value means that the
    // launcher had not registered it yet.
    if (registerClass(GetModuleHandleW(nullptr)) != 0)
        return L"the game window's class was not registered before";
    std::wstring company;
    std::wstring product;
    CSafeStringW companyOut(company);
    CSafeStringW productOut(product);
    info->getCompanyName(&companyOut);
    info->getProductName(&productOut);
    if (firstRun((L"Software\\" + company + L"\\" + product).c_str()))
        return L"isFirstRun holds the first start still to come";
    return L"";
}

}  // namespace

IApplicationInfo* OutsideFactory::createApplicationInfo(const wchar_t* infoPath, int) {
    OutsideInfo* info = new OutsideInfo();
    if (info->read(infoPath))
        return info;
    // The unfinished object never reaches the caller, so its reference is given up here.
    info->release();
    return nullptr;
}

IGameModule* OutsideFactory::createGameModule(IXmlReader* config, const wchar_t*, int, HWND, bool,
                                              IApplicationInfo* info, ISafeStringW* error) {
    const std::wstring fault = checkLauncherExports(info);
    if (!fault.empty()) {
        error->assign(fault.data(), static_cast<int>(fault.size()));
        return nullptr;
    }
    int bonus = 0;
    if (!config->getRoot()->getChildInt(L"Bonus", &bonus)) {
        error->assignText(L"config.xml has no Bonus");
        return nullptr;
    }
    return new OutsideGame(bonus);
}

// The library's one export; the kit gives it the name "_createFactory@0".
extern "C" IGameModuleFactory* __stdcall createFactory() { return new OutsideFactory(); }
