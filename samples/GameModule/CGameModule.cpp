/*
 * Sizes the launcher's window once in the constructor, then runs the game loop in run(). Each
 * round of the loop empties the message queue, checks the optional time limit, draws a frame off
 * screen and sleeps until input or a short timeout. The loop ends only through WM_QUIT, which the
 * launcher's window procedure posts on destruction; the time limit therefore destroys the window
 * instead of returning by itself.
 */
#include "CGameModule.h"

#include <cstdlib>

#include "CGameResult.h"
#include "CScene.h"

namespace {

// The renderer settings ("rcfg.xml", pulled into "config.xml" under Renderer), else 800 x 600.
SIZE rendererResolution(IXmlReaderNode* config) {
    unsigned int width = 800;
    unsigned int height = 600;
    IXmlReaderNode* renderer = config->findChild(L"Renderer", false);
    // Read into separate variables so that the defaults are replaced as a pair or not at all: a
    // width of 1024 with a height of 0 still gives 800 x 600.
    unsigned int readWidth = 0;
    unsigned int readHeight = 0;
    if (renderer != nullptr && renderer->getChildUInt(L"Width", &readWidth) &&
        renderer->getChildUInt(L"Height", &readHeight) && readWidth > 0 && readHeight > 0) {
        width = readWidth;
        height = readHeight;
    }
    return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

double demoSeconds() {
    const char* seconds = std::getenv("SAMPLE_GAME_SECONDS");
    // Text that does not start with a number gives 0 from atof, which means no time limit, just
    // like an unset variable.
    return seconds == nullptr ? 0.0 : std::atof(seconds);
}

double secondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // Ticks divided by ticks per second: 5,000,000 ticks at a frequency of 10,000,000 are 0.5
    // seconds. The cast comes first to keep the fraction.
    return static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// One frame drawn off screen and copied in one go, so that nothing flickers.
void drawFrame(HWND window, const CScene& scene, double seconds, const std::wstring& caption) {
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height. Both are 0
    // while the window is minimised, and there is nothing to draw.
    const SIZE size = {client.right, client.bottom};
    if (size.cx <= 0 || size.cy <= 0)
        return;
    HDC windowDc = GetDC(window);
    HDC frameDc = CreateCompatibleDC(windowDc);
    // Made from the window's DC, because a new memory DC holds a monochrome bitmap and would yield
    // a frame without colours.
    HBITMAP frame = CreateCompatibleBitmap(windowDc, size.cx, size.cy);
    HGDIOBJ old = SelectObject(frameDc, frame);
    scene.draw(frameDc, size, seconds, caption);
    BitBlt(windowDc, 0, 0, size.cx, size.cy, frameDc, 0, 0, SRCCOPY);
    // The frame has to leave the DC before DeleteObject, which cannot delete a bitmap that is
    // still selected.
    SelectObject(frameDc, old);
    DeleteObject(frame);
    DeleteDC(frameDc);
    ReleaseDC(window, windowDc);
}

}  // namespace

CGameModule::CGameModule(IXmlReaderNode* config, HWND window, bool fullScreen, const std::wstring& title)
    : window_(window), title_(title), endAfterSeconds_(demoSeconds()) {
    const SIZE resolution = rendererResolution(config);
    if (fullScreen) {
        // The full-screen pop-up has no frame, so the resolution is the window size as it stands.
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, resolution.cx, resolution.cy, SWP_SHOWWINDOW);
    } else {
        sizeWindow(static_cast<unsigned int>(resolution.cx), static_cast<unsigned int>(resolution.cy));
    }
}

void CGameModule::sizeWindow(unsigned int width, unsigned int height) {
    RECT frame = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    // Grows the wanted client area by the frame that the window's current styles need, so the
    // drawing area keeps the full resolution.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - frameWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - frameHeight) / 2;
    // Centred, but never left of or above the screen's origin. An outer size of 806 x 629 on a
    // 1920 x 1080 screen goes to 557,225; a window wider than the screen gets x = 0, which keeps
    // its title bar reachable.
    SetWindowPos(window_, nullptr, x > 0 ? x : 0, y > 0 ? y : 0, frameWidth, frameHeight, SWP_NOZORDER);
}

IGameResult* CGameModule::run(const wchar_t* scriptName, IXmlReaderNode* game, ISafeStringW*) {
    const CScene scene(game);
    std::wstring caption = title_;
    if (scriptName[0] != L'\0')
        caption += std::wstring(L"\nScript: ") + scriptName;
    caption += L"\nClose the window to end the game.";

    LARGE_INTEGER start;
    // The clock starts after the scene is built, so that work does not count towards the time
    // limit.
    QueryPerformanceCounter(&start);
    for (;;) {
        MSG message;
        // The null window filter matters: WM_QUIT belongs to the thread, not to a window, and a
        // filter on window_ would miss it.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // The launcher's window posts the quit message when it is destroyed.
            if (message.message == WM_QUIT)
                return new CGameResult(static_cast<int>(message.wParam));
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // After DestroyWindow the quit message is picked up in the next round; until then the
        // IsWindow tests keep the loop from destroying or drawing a window that is gone.
        const double seconds = secondsSince(start);
        if (endAfterSeconds_ > 0 && seconds >= endAfterSeconds_ && IsWindow(window_))
            DestroyWindow(window_);
        if (IsWindow(window_))
            drawFrame(window_, scene, seconds, caption);
        // About sixty frames a second, waking at once for input.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 16, QS_ALLINPUT);
    }
}
