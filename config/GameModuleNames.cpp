/*
 * Obtains the company and product names through a chain of library, factory and application
 * information, stopping at the first link that is missing. `names` is written only once all three
 * are there.
 */
#include "config/GameModuleNames.h"

#include "foundation/CSafeString.h"
#include "foundation/OutsideLibrary.h"
#include "launcher/IGameModuleFactory.h"

GameModuleAnswer askGameModuleNames(const std::wstring& exeFolder, const std::wstring& infoPath,
                                    GameModuleNames& names) {
    // Declared first so that it is destroyed last: the factory and the information must be given
    // back while their library is still loaded.
    const LoadedLibrary library(loadProgramLibrary(exeFolder, kGameModuleLibrary));
    const auto createFactory = library ? factoryEntry<CreateGameModuleFactory>(library.get()) : nullptr;
    const Borrowed<IGameModuleFactory> factory(createFactory ? createFactory() : nullptr);
    if (!factory)
        return GameModuleAnswer::noFactory;
    const Borrowed<IApplicationInfo> info(factory->createApplicationInfo(infoPath.c_str(), 0));
    if (!info)
        return GameModuleAnswer::noInformation;
    CSafeStringW company(names.company);
    CSafeStringW product(names.product);
    info->getCompanyName(&company);
    info->getProductName(&product);
    return GameModuleAnswer::names;
}
