#include "framework/WinMain.h"

#include <exception>

#include "foundation/Utf8.h"
#include "framework/MessageBox.h"
#include "framework/WinApp.h"

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    try {
        if (!app->InitInstance())
            return app->ExitInstance();
    } catch (const std::exception& error) {
        // Nothing else would tell the user why the program ended.
        AfxMessageBox(fromUtf8(error.what()).c_str(), MB_ICONSTOP);
        return -1;
    }
    return app->Run();
}
