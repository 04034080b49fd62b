/*
 * Shows message boxes: the overloads for an id and an exception make a string, whose temporary
 * lives until the box closes, and call the first. Without an application object the box has no
 * owner and the system's default caption.
 */
#include "framework/MessageBox.h"

#include "foundation/Utf8.h"
#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

int AfxMessageBox(const wchar_t* text, UINT type) {
    CWinApp* app = AfxGetApp();
    HWND owner = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->m_hWnd : nullptr;
    const wchar_t* caption = app != nullptr ? app->m_pszAppName : nullptr;
    return MessageBoxW(owner, text, caption, type);
}

int AfxMessageBox(UINT promptId, UINT type) {
    return AfxMessageBox(LoadResourceString(promptId).c_str(), type);
}

int AfxMessageBox(const std::exception& error, UINT type) {
    return AfxMessageBox(fromUtf8(error.what()).c_str(), type);
}
