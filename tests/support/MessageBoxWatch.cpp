/*
 * Installs a CBT hook for the calling thread while a watch object lives. When a message box is
 * about to be activated, the callback stores its caption and text in the watch and posts an OK
 * command to it. The callback is static and finds its object through one file-wide pointer, so
 * only one watch may live at a time.
 */
#include "support/MessageBoxWatch.h"

#include <commctrl.h>

#include "framework/Wnd.h"

namespace {

MessageBoxWatch* activeWatch = nullptr;

std::wstring textOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

// The box's message: its first static control with a text (the icon's has none).
std::wstring messageOf(HWND box) {
    for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Static", nullptr)) {
        std::wstring text = textOf(child);
        if (!text.empty())
            return text;
    }
    return L"";
}

}  // namespace

MessageBoxWatch::MessageBoxWatch()
    : hook_(SetWindowsHookExW(WH_CBT, onWindowEvent, nullptr, GetCurrentThreadId())) {
    activeWatch = this;
}

MessageBoxWatch::~MessageBoxWatch() {
    UnhookWindowsHookEx(hook_);
    activeWatch = nullptr;
}

LRESULT CALLBACK MessageBoxWatch::onWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && activeWatch != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        // A property sheet is a dialog too, but one with tabs.
        if (wcscmp(className, L"#32770") == 0 && CWnd::FromHandle(window) == nullptr &&
            FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr) == nullptr) {
            activeWatch->shown.push_back({textOf(window), messageOf(window)});
            // Posted, not sent: the box takes the command from its own message loop once the
            // activation that this hook interrupts is over.
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
