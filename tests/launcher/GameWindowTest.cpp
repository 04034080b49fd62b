/*
 * Tests the registration of the game's window class and how its window procedure confines, hides
 * and releases the cursor. The fixture creates a real window and brings it to the front, then the
 * tests call gameWindowProc directly with chosen messages. The clip rectangle and the show counter
 * outlive a single window, so the tests compare them before and after each message and offset the
 * expected changes with ShowCursor.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "launcher/GameWindow.h"
#include "launcher/LauncherContext.h"

namespace {

// The cursor's show counter, left as it was.
int cursorCounter() {
    // ShowCursor returns the counter after its change: from 0, hiding returns -1, showing restores
    // 0, and -1 + 1 is the answer.
    const int below = ShowCursor(FALSE);
    ShowCursor(TRUE);
    return below + 1;
}

RECT clipRectangle() {
    RECT clip;
    GetClipCursor(&clip);
    return clip;
}

// EXPECT_EQ would not find this operator, as it looks in RECT's own namespace, so the tests
// compare inside EXPECT_TRUE.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT clientOnScreen(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // A RECT is passed as two points, hence the count of 2; the result is in screen coordinates,
    // like the clip rectangle.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// The class outlives the first context, so the second registration returns 0, yet the new context
// must still reach ClassRegistered.
TEST(GameWindowClass, RegisteringAgainFailsButStillMarksTheRegistration) {
    {
        CLauncherContext first(GetModuleHandleW(nullptr), nullptr);
        MyRegisterClass(GetModuleHandleW(nullptr));
    }
    CLauncherContext context(GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(MyRegisterClass(GetModuleHandleW(nullptr)), 0);
    EXPECT_EQ(context.startupState(), StartupState::ClassRegistered);

    WNDCLASSEXW registered = {};
    registered.cbSize = sizeof(registered);
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"GameWindowClass576", &registered));
    EXPECT_EQ(registered.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
    EXPECT_EQ(registered.lpfnWndProc, gameWindowProc);
    EXPECT_EQ(registered.hbrBackground, GetStockObject(BLACK_BRUSH));
    EXPECT_NE(registered.hCursor, nullptr);
}

class GameWindowProc : public ::testing::Test {
protected:
    void SetUp() override {
        // The result is not checked: after an earlier test the class already exists and
        // registration returns 0.
        MyRegisterClass(context_.instance());
        ASSERT_TRUE(createGameWindow(context_.instance(), false));
        window_ = gameWindow();
        SetWindowPos(window_, nullptr, 100, 100, 320, 240, SWP_NOZORDER);
        SetForegroundWindow(window_);
        ASSERT_EQ(GetForegroundWindow(), window_);
        ClipCursor(nullptr);
    }
    void TearDown() override {
        ClipCursor(nullptr);
        DestroyWindow(window_);
        // Destroying the window posts WM_QUIT; left in the thread's queue, it would be found by a
        // later test.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    LRESULT activate(WPARAM state) { return gameWindowProc(window_, WM_ACTIVATE, state, 0); }

    CLauncherContext context_{GetModuleHandleW(nullptr), nullptr};
    HWND window_ = nullptr;
};

TEST_F(GameWindowProc, DestroyingPostsQuitWithCodeZero) {
    EXPECT_EQ(gameWindowProc(window_, WM_DESTROY, 0, 0), 0);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(GameWindowProc, ActivationConfinesAndHidesTheCursor) {
    for (WPARAM state : {WPARAM(WA_ACTIVE), WPARAM(WA_CLICKACTIVE)}) {
        ClipCursor(nullptr);
        const int shown = cursorCounter();
        EXPECT_EQ(activate(state), 0);
        EXPECT_TRUE(clipRectangle() == clientOnScreen(window_)) << "state " << state;
        EXPECT_EQ(cursorCounter(), shown - 1);
        ShowCursor(TRUE);
    }
}

TEST_F(GameWindowProc, DeactivationOrMinimisedActivationReleasesTheCursor) {
    RECT free;
    GetClipCursor(&free);
    // The second state has WA_ACTIVE in its low word and a nonzero high word, which means
    // minimised, and must release the cursor like WA_INACTIVE.
    for (WPARAM state : {WPARAM(WA_INACTIVE), WPARAM(MAKEWPARAM(WA_ACTIVE, 1))}) {
        activate(WA_ACTIVE);
        ShowCursor(TRUE);
        const int shown = cursorCounter();
        EXPECT_EQ(activate(state), 0);
        EXPECT_TRUE(clipRectangle() == free) << "state " << state;
        EXPECT_EQ(cursorCounter(), shown + 1);
        ShowCursor(FALSE);
    }
}

TEST_F(GameWindowProc, LeavesTheCursorAloneWhenAnotherWindowIsInFront) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    activate(WA_ACTIVE);
    ShowCursor(TRUE);
    const RECT confined = clipRectangle();
    SetForegroundWindow(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    // Read after the switch of windows, so that only the two direct messages below are measured.
    const int shown = cursorCounter();

    activate(WA_INACTIVE);
    EXPECT_TRUE(clipRectangle() == confined);
    EXPECT_EQ(cursorCounter(), shown);
    activate(WA_ACTIVE);
    EXPECT_EQ(cursorCounter(), shown);
    DestroyWindow(other);
}

TEST_F(GameWindowProc, PassesOtherMessagesOn) {
    // The title changes only if the procedure hands the message to the system's default handling.
    gameWindowProc(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"title"));
    wchar_t text[16] = {};
    GetWindowTextW(window_, text, 16);
    EXPECT_STREQ(text, L"title");
}

}  // namespace
