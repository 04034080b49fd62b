#include "launcher/RunGame.h"

#include <exception>
#include <stdexcept>

#include <windows.h>
#include <shlobj.h>

#include "foundation/CSafeString.h"
#include "foundation/GameFolderLayout.h"
#include "foundation/OutsideLibrary.h"
#include "foundation/Paths.h"
#include "foundation/ShellFolders.h"
#include "foundation/Utf8.h"
#include "launcher/DocumentLoading.h"
#include "launcher/FirstRun.h"
#include "launcher/GameObjects.h"
#include "launcher/GameWindow.h"
#include "launcher/LauncherContext.h"

namespace {

// What the start-up learns for the game run.
struct StartupFolders {
    std::wstring exeFolder;
    std::wstring configPath;
    std::wstring dataFolder;
    std::wstring sharedDataFolder;
};

// Hands over to the settings utility and waits for it. False when the game must not start:
// the utility could not be started or waited for, or left the first-run mark set.
bool passFirstRun(const std::wstring& registryKey, const std::wstring& exeFolder) {
    if (!isFirstRun(registryKey.c_str()))
        return true;
    HANDLE utility = startConfigUtil(exeFolder.c_str(), true);
    if (utility == INVALID_HANDLE_VALUE)
        return false;
    const DWORD waited = WaitForSingleObject(utility, INFINITE);
    CloseHandle(utility);
    return waited == WAIT_OBJECT_0 && !isFirstRun(registryKey.c_str());
}

// Loads the game module library, reads the application information and settles the first run
// and the folders. False with `error` set (or empty for a quiet end) when the game cannot go on.
bool startUp(CLauncherContext& context, CGameObjects& objects, StartupFolders& folders, std::wstring& error) {
    folders.exeFolder = getModuleFolder();
    objects.library.reset(loadProgramLibrary(folders.exeFolder, kGameModuleLibrary));
    folders.configPath = inDataFolder(folders.exeFolder, kConfigFile);
    folders.dataFolder = getDataFolder(folders.exeFolder);

    const auto createFactory =
        objects.library ? factoryEntry<CreateGameModuleFactory>(objects.library.get()) : nullptr;
    if (createFactory != nullptr)
        objects.factory.reset(createFactory());
    if (!objects.factory) {
        error = fromUtf8(kNoGameModuleFactory);
        return false;
    }

    objects.info.reset(
        objects.factory->createApplicationInfo(combinePath(folders.dataFolder, kInfoFile).c_str(), 0));
    if (!objects.info) {
        error = fromUtf8(kNoApplicationInformation);
        return false;
    }
    std::wstring companyName;
    std::wstring productName;
    CSafeStringW company(companyName);
    CSafeStringW title(context.windowTitle());
    CSafeStringW product(productName);
    objects.info->getCompanyName(&company);
    objects.info->getTitle(&title);
    objects.info->getProductName(&product);

    if (!passFirstRun(firstRunKey(companyName, productName), folders.exeFolder))
        return false;

    if (!getSharedDataFolder(companyName, productName, folders.sharedDataFolder)) {
        error = fromUtf8(kNoSharedDataFolder);
        return false;
    }
    std::wstring documentsFolder;
    if (!getShellFolder(CSIDL_PERSONAL, documentsFolder)) {
        error = L"Cannot get path to 'My Documents' folder";
        return false;
    }
    context.setUserFolder(combinePath(documentsFolder, L"My Games/" + productName));
    return true;
}

// The script to start with: the name of Script/Init in "config.xml", or empty.
std::wstring readScriptName(IXmlReaderNode* root) {
    std::wstring scriptName;
    IXmlReaderNode* script = root->findChild(L"Script", false);
    IXmlReaderNode* init = script == nullptr ? nullptr : script->findChild(L"Init", false);
    if (init != nullptr) {
        CSafeStringW out(scriptName);
        init->getAttributeValue(init->findAttribute(L"name", false), &out);
    }
    return scriptName;
}

// Creates the window and the game module and runs the game. Returns its exit code; a failure
// leaves its message in `error` (or none) and returns 0.
int play(const CLauncherContext& context, CGameObjects& objects, const StartupFolders& folders,
         std::wstring& error) {
    try {
        objects.configDocument = loadDocument(folders.configPath, folders.dataFolder.c_str(),
                                              folders.sharedDataFolder.c_str(), kConfigFile);
    } catch (const std::exception& e) {
        error = L"Error parsing config.xml: " + fromUtf8(e.what());
        return 0;
    }
    IXmlReaderNode* configRoot = objects.configDocument->getRoot();
    const std::wstring scriptName = readScriptName(configRoot);
    const bool fullScreen = configRoot->findChildIndex(L"FullScreen", -1, false) != -1;

    if (!createGameWindow(context.instance(), fullScreen))
        return 0;
    SetWindowTextW(gameWindow(), context.windowTitle().c_str());

    std::wstring moduleError;
    CSafeStringW moduleErrorOut(moduleError);
    objects.module.reset(objects.factory->createGameModule(objects.configDocument.get(),
                                                           folders.exeFolder.c_str(), 0, gameWindow(),
                                                           fullScreen, objects.info.get(), &moduleErrorOut));
    if (!objects.module) {
        error = L"Can't create game module: " + moduleError;
        return 0;
    }
    // Only when the window class was registered again after the first-run check.
    if (context.startupState() != StartupState::FirstRunChecked)
        objects.module->getLog()->write("Game running", 1);
    objects.releaseStartupObjects();

    const std::wstring gamePath = inDataFolder(folders.exeFolder, kGameFile);
    try {
        objects.gameDocument = loadDocument(gamePath, folders.dataFolder.c_str(), nullptr, kGameFile);
    } catch (const std::exception& e) {
        // Syntax errors, and just as well a missing file or a failed reference.
        error = L"Error parsing game.xml: " + fromUtf8(e.what());
        return 0;
    }

    confineCursor();
    std::wstring runError;
    CSafeStringW runErrorOut(runError);
    objects.result.reset(
        objects.module->run(scriptName.c_str(), objects.gameDocument->getRoot(), &runErrorOut));
    objects.releaseGameDocument();
    if (!objects.result) {
        error = runError;
        return 0;
    }
    return objects.result->getExitCode();
}

}  // namespace

int runGame(CLauncherContext& context, std::wstring& error) {
    try {
        CGameObjects objects;
        StartupFolders folders;
        if (!startUp(context, objects, folders, error))
            return 0;
        return play(context, objects, folders, error);
    } catch (const std::runtime_error& e) {
        // A folder whose path does not fit ("path is too long").
        error = L"Cannot start the game: " + fromUtf8(e.what());
        return 0;
    }
}
