#include "LauncherExports.h"

#include "launcher/GameExports.h"

namespace {

template <class Function>
Function launcherExport(const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(GetModuleHandleW(nullptr), name));
}

}  // namespace

WideText callLauncherExports(IApplicationInfo& info) {
    const auto registerClass = launcherExport<MyRegisterClassFunction>(GAME_EXPORT_MY_REGISTER_CLASS);
    const auto firstRun = launcherExport<IsFirstRunFunction>(GAME_EXPORT_IS_FIRST_RUN);
    if (registerClass == nullptr || firstRun == nullptr)
        return WideText(L"Game.exe lacks an export that the kit names");
    WideText company;
    WideText product;
    info.getCompanyName(&company);
    info.getProductName(&product);
    const WideText key = WideText(L"Software\\") << company << L"\\" << product;
    // In this order, as a game asks: registering the class again after the check tells the
    // launcher that the game runs on.
    const bool firstStart = firstRun(key.c_str());
    const unsigned short atom = registerClass(GetModuleHandleW(nullptr));
    return WideText(L"isFirstRun=") << (firstStart ? 1 : 0) << L" MyRegisterClass=" << atom;
}
