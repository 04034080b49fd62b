/*
 * Registers the window class, creates the game window and ties the mouse cursor to it.
 * MyRegisterClass has to succeed before createGameWindow runs with the same instance, since
 * CreateWindowExW looks the class up by name. The handle kept here links the rest: gameWindowProc
 * turns activation changes into calls of confineCursor and releaseCursor, and both return at once
 * unless that handle is the foreground window.
 */
#include "launcher/GameWindow.h"

#include <type_traits>

#include "launcher/GameExports.h"
#include "launcher/LauncherContext.h"
#include "launcher/resource.h"

namespace {

const wchar_t kClassName[] = L"GameWindowClass576";
// Set when CreateWindowExW returns, so messages handled during the creation still find null and
// leave the cursor alone.
HWND gameWindowHandle = nullptr;

bool isGameWindowInForeground() {
    return gameWindowHandle != nullptr && GetForegroundWindow() == gameWindowHandle;
}

}  // namespace

// Game modules call it through the type that the kit gives them.
static_assert(std::is_same_v<decltype(&MyRegisterClass), MyRegisterClassFunction>);

unsigned short MyRegisterClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = gameWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_GAME));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kClassName;
    windowClass.hIconSm = nullptr;

    // Needs a live CLauncherContext, as current() is used without a null test.
    CLauncherContext::current()->markClassRegistered();
    return RegisterClassExW(&windowClass);
}

bool createGameWindow(HINSTANCE instance, bool fullScreen) {
    const DWORD exStyle = fullScreen ? WS_EX_TOPMOST | WS_EX_APPWINDOW : 0;
    // Windowed: a title bar and a close box, no sizing border, no minimise or maximise box.
    const DWORD style = fullScreen ? WS_POPUP : WS_CAPTION | WS_SYSMENU;
    // The game module sizes the window; Windows places the pop-up at 0,0 with zero size.
    gameWindowHandle = CreateWindowExW(exStyle, kClassName, L"", style, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                       nullptr, nullptr, instance, nullptr);
    if (gameWindowHandle == nullptr)
        return false;
    // The handle is stored by now, so an activation that this call causes can pass the foreground
    // test in confineCursor.
    ShowWindow(gameWindowHandle, SW_SHOW);
    UpdateWindow(gameWindowHandle);
    return true;
}

HWND gameWindow() { return gameWindowHandle; }

LRESULT CALLBACK gameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        // The 0 travels as wParam of WM_QUIT, from which CGameModule::run builds its result.
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATE:
        // The whole value: activation while minimised carries a flag in the high word.
        if (wParam == WA_ACTIVE || wParam == WA_CLICKACTIVE)
            confineCursor();
        else
            releaseCursor();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void confineCursor() {
    if (!isGameWindowInForeground())
        return;
    RECT client;
    GetClientRect(gameWindowHandle, &client);
    // ClipCursor wants screen coordinates, GetClientRect gives client ones. An 800 x 600 client
    // area whose corner lies at 100,50 on the screen becomes the rectangle 100,50 to 900,650.
    POINT topLeft = {client.left, client.top};
    POINT bottomRight = {client.right, client.bottom};
    ClientToScreen(gameWindowHandle, &topLeft);
    ClientToScreen(gameWindowHandle, &bottomRight);
    const RECT screen = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    ClipCursor(&screen);
    ShowCursor(FALSE);
}

void releaseCursor() {
    if (!isGameWindowInForeground())
        return;
    ClipCursor(nullptr);
    ShowCursor(TRUE);
}
