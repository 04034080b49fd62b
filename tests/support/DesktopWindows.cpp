/*
 * Finds windows by class and reads their texts and class names. Both searches pass a WindowSearch
 * through the enumeration's parameter, and the callbacks add matches to it in enumeration order.
 */
#include "support/DesktopWindows.h"

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collectTopLevelWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Window class names are not case-sensitive in Windows, so the comparison ignores case.
    if (owner == search->processId && IsWindowVisible(window) &&
        _wcsicmp(windowClass(window).c_str(), search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectChildWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    // Neither owner nor visibility is tested here, so hidden children are found too.
    if (_wcsicmp(windowClass(window).c_str(), search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> topLevelWindows(DWORD processId, const wchar_t* className) {
    WindowSearch search = {processId, className, {}};
    EnumWindows(collectTopLevelWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> childWindows(HWND parent, const wchar_t* className) {
    // The process id is a filler; collectChildWindow does not look at it.
    WindowSearch search = {0, className, {}};
    EnumChildWindows(parent, collectChildWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring windowText(HWND window) {
    // Holds 1023 characters and the terminator; it stays empty if the window does not answer
    // within 2 seconds.
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &length);
    return text;
}

std::wstring windowClass(HWND window) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    return className;
}
