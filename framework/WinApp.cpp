/*
 * Registers the one application object and pumps its messages. The constructor has the window
 * objects watch m_pMainWnd, so Run sees null once that object is destroyed, and the destructor
 * undoes both registrations.
 */
#include "framework/WinApp.h"

#include <stdexcept>

#include "foundation/PathParts.h"
#include "framework/Wnd.h"

namespace {

CWinApp* theApp = nullptr;

// The running executable's file name without folder and extension.
std::wstring executableName() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = getFileName(std::wstring(path, length));
    // Only the last dot counts: "a.b.exe" gives "a.b".
    const std::size_t extension = name.rfind(L'.');
    if (extension != std::wstring::npos)
        name.erase(extension);
    return name;
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_appName(appName != nullptr ? appName : executableName()) {
    // Thrown before `theApp` changes, so the first object stays registered.
    if (theApp != nullptr)
        throw std::logic_error("a second application object");
    theApp = this;
    m_pszAppName = m_appName.c_str();
    CWnd::ClearWhenDestroyed(&m_pMainWnd);
}

CWinApp::~CWinApp() {
    CWnd::StopClearing(&m_pMainWnd);
    theApp = nullptr;
}

CWinApp* AfxGetApp() { return theApp; }

int CWinApp::Run() {
    MSG message;
    // Checked before each wait: without a main window, GetMessageW could block for good.
    while (m_pMainWnd != nullptr && IsWindow(m_pMainWnd->m_hWnd)) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return ExitInstance();
}
