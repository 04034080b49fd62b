#pragma once

#include <string>

#include <windows.h>

class CWnd;

// The application: exactly one global object of a class derived from CWinApp. The program's
// entry point (AfxWinMain, WinMain.h) calls InitInstance; when that returns true, Run pumps
// messages for as long as the main window exists.
class CWinApp {
public:
    // `appName` null: the executable's file name without extension. The name captions every
    // message box (AfxMessageBox).
    explicit CWinApp(const wchar_t* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The application's start; false ends the program without the message loop.
    virtual BOOL InitInstance() { return TRUE; }
    // The message loop: returns at once when there is no main window, and as soon as the
    // main window is gone or a quit message arrives. The result is the exit code.
    virtual int Run();
    // The exit code.
    virtual int ExitInstance() { return 0; }

    const wchar_t* m_pszAppName;
    // The window whose end ends the application; cleared when that object is destroyed.
    CWnd* m_pMainWnd = nullptr;

private:
    std::wstring m_appName;
};

// The one application object, or null.
CWinApp* AfxGetApp();
