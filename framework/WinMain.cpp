/*
 * Takes the registered application object from InitInstance to its exit code. ExitInstance is
 * called here only after InitInstance returned FALSE; otherwise CWinApp::Run calls it at its end.
 */
#include "framework/WinMain.h"

#include "framework/MessageBox.h"
#include "framework/WinApp.h"

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    bool initialised = false;
    int exitCode = 0;
    // Nothing else would tell the user why the program ended.
    const bool ended = !CallShowingError(MB_ICONSTOP, [&] {
        initialised = app->InitInstance() != FALSE;
        if (!initialised)
            exitCode = app->ExitInstance();
    });
    if (ended)
        return -1;
    return initialised ? app->Run() : exitCode;
}
